#pragma once

#include "stock/ImportaOrcamento.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;

namespace estoque {

// "Importação de Orçamento": the quote a counter order (origin 0) or the order/NF entry (origin 1)
// takes over.
class TFImpOrcam : public QDialog
{
    Q_OBJECT
public:
    // codPedido: the order the entry is building, whose serials the import reserves.
    TFImpOrcam(db::Conexao &conexao, ModeloImpOrcam::Origem origem, const QString &codPedido = {},
               QWidget *parent = nullptr);

    // Shows the dialog; on OK fills the result, on cancel empties only its quote number.
    void FSelecionaOrcamento(TOrcamentoImportado &resultado);
    // OK as the button runs it; true when the dialog closed.
    bool confirma();
    const TOrcamentoImportado &resultado() const { return m_resultado; }

    // The quote search opened by Enter on an empty quote; by default "Pesquisa de Orçamento".
    std::function<QString(const QString &empresa)> pesquisa;
    ModeloImpOrcam &modelo() { return m_modelo; }

    QLineEdit *CodEmpresa = nullptr, *CodOrc = nullptr, *Cliente = nullptr, *DataOrc = nullptr,
              *TotalOrc = nullptr, *Prazo = nullptr, *NumItens = nullptr, *Grupos = nullptr;
    QPushButton *BtOk = nullptr, *BtSair = nullptr;

private:
    bool validaOrcamento();
    void mostraCabecalho();
    void mostraMensagens();

    db::Conexao &m_conexao;
    ModeloImpOrcam m_modelo;
    TOrcamentoImportado m_resultado;
    std::vector<std::unique_ptr<TColSerial>> m_series;
};

} // namespace estoque
