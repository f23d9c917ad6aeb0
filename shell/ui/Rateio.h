#pragma once

#include "shell/financeiro/EstadoRateio.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {

// "Rateio por Centro de Custo": the lines of cost centre, cash account and value of each title of a
// document. The caller loads it through one entry point and shows it modally; Confirmar stores (and
// commits) every document's lines, Sair stores nothing.
class TfrmRateio : public QDialog
{
public:
    explicit TfrmRateio(db::Conexao &conexao, QWidget *pai = nullptr);

    void PCarregaDocumentoPagar(const QString &codEmpresa, const QString &tipoDocto, const QString &codDocto,
                                const QString &codFornec, const QString &numOrd);
    void PCarregaDocumentoReceber(const QString &codEmpresa, const QString &tipoDocto,
                                  const QString &codDocto, const QString &codCliente, const QString &numOrd);
    // Documents in memory; after an accepted exec() the caller reads them back with their lines.
    void PCarregaListaDocumentos(std::vector<TDadosDocRateio> lista);
    std::vector<TDadosDocRateio> ListaDocumentos() const { return m_estado.FListaConfirmada(); }

    const EstadoRateio &estado() const { return m_estado; }
    QString ModoItem() const { return m_modoItem; }

    QLabel *lbAgente;
    QLineEdit *CodFornec, *MostraFornec, *TipoDocto, *MostraTipoDoc, *vlrParcela, *vlrRateio;
    QTableWidget *GridDocumentos, *GridRateio;
    QLineEdit *CodCentroCusto, *CodContaCaixa, *VlrParcRateio;
    QComboBox *MostraDescricaoCC, *MostraDescricaoCx;
    QPushButton *BtMostrarTodos, *BtIncluir, *BtAlterar, *BtExcluir, *BtOk, *BtCancelar;
    QPushButton *BtConfirma, *BtCancel, *BtVoltar;

    void reject() override;

private:
    void aposCarga(const QString &aviso);
    void PMostraDocumentos();
    void selecionaDocumento(int linha);
    void mostraLinhas();
    void selecionaLinha(int linha);
    void habilitaCampos(bool habilita);
    void PHabilitaBotoes(bool flag);
    void limpaCampos();
    bool FValidaCentroCusto();
    bool FValidaContaCaixa();
    void BtIncluirClick();
    void BtAlterarClick();
    void BtExcluirClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtConfirmaClick();
    void BtCancelClick();
    void BtVoltarClick();
    void BtMostrarTodosClick();
    void esc();
    QString digitosConta() const;
    void avisa(const QString &texto);

    db::Conexao &m_conexao;
    EstadoRateio m_estado;
    QString m_modoItem;
    int m_linhaRateio = -1; // the line shown in the entry fields
};

} // namespace shell
