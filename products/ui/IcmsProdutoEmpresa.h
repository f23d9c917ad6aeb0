#pragma once

#include "products/IcmsEmpresa.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}
namespace shell {
class EditorPesquisaLista;
class EditorValor;
class TecladoDialogo;
} // namespace shell

namespace produtos {

// "ICMS por Empresa": the product's ICMS lines per branch, edited in memory; the product's save
// stores them.
class TFCadIcmsProdutoEmpresa : public QDialog
{
    Q_OBJECT
public:
    explicit TFCadIcmsProdutoEmpresa(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    // Shows the lines of `lista` modally; Ok rebuilds it from the lines (all under `codProd`),
    // Sair or Esc leave it as it was. Returns it.
    TColTributIcmsEmpresa &FExecuta(TColTributIcmsEmpresa &lista, const QString &codProd);

    void BitBtnInclusaoClick();
    void BtExcClick();
    void BtCancelarClick();

    shell::EditorPesquisaLista *CodEmpresa = nullptr, *CodClasFis = nullptr;
    shell::EditorValor *AliqIcms = nullptr, *BaseIcms = nullptr, *AliqIcmsEcf = nullptr;
    QCheckBox *CkSubstrb = nullptr;
    QTableWidget *DBGridIcmsFiliais = nullptr;
    QPushButton *BitBtnInclusao = nullptr, *BtExc = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtSair = nullptr;

private:
    void PCarregaTabela(const TColTributIcmsEmpresa &lista);
    void PMontaLista(TColTributIcmsEmpresa &lista, const QString &codProd) const;
    bool FValidaDados();
    bool FValidaCadastro(shell::EditorPesquisaLista *campo, const QString &nome);
    bool FValidaPercentual(shell::EditorValor *campo, const QString &nome);
    void PAtivaExclusao();
    void PLimpaCampos();
    void mostraLinhas();

    std::vector<TIcmsPorEmpresa> m_linhas; // the memory table
};

} // namespace produtos
