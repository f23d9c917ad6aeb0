#pragma once

#include "deliveries/Redistribuicao.h"
#include "shell/db/Conexao.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace entregas {

// One line of the split, as the definition screen takes it back.
struct LinhaRedistribuida
{
    QDate Data;
    Decimal Quantidade;
    QString Observacao, Produto, CodProduto, TipoEntrega, FilialRetirada;
};

// "Redistribuição de entrega": one plan line split over several dates.
class TFConfDataEntrega : public QDialog
{
public:
    TFConfDataEntrega(db::Conexao &conexao, QWidget *pai = nullptr);
    ~TFConfDataEntrega() override;

    // The lines on OK, nothing on Cancel. The planned date is not used: the first line gets the type's
    // default date.
    std::optional<std::vector<LinhaRedistribuida>>
    FRedistribui(const QString &documento, const QString &cliente, const QString &codProduto,
                 const QString &produto, const Decimal &quantidade, const QDate &dataPrevista,
                 const QString &tipoEntrega, const QString &filialRetirada, const QString &descStatus);

    QLineEdit *CmpDocumento, *CmpCliente, *CmpCodProduto, *CmpProduto, *CmpQuantidade, *CmpTipoEntrega;
    QLabel *lblstatusdesc;
    QTableWidget *SgDatas;
    QPushButton *BtOk, *BtCancelar;

    // Today as the checks see it (tests fix it).
    QDate hoje = QDate::currentDate();

private:
    bool enterNaCelula();
    bool BtOkClick();
    void excluiLinha();
    void mostraLinhas();
    void leLinha(int linha);

    db::Conexao &m_conexao;
    std::unique_ptr<Redistribuicao> m_redistribuicao;
    QString m_filialRetirada;
};

} // namespace entregas
