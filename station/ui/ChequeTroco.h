#pragma once

#include "station/ChequeTroco.h"
#include "station/ui/FormModos.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Cadastro de Cheque Troco": the branch's blank change cheques, registered sheet by sheet.
namespace posto {

class TFChequeTroco : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFChequeTroco(QWidget *parent = nullptr);

    void PAtivaModo(shell::ModoTela modo);
    // The checks of Enter on the key fields; the number's acts by the mode (shows, deletes).
    bool FConfereChave(QLineEdit *campo);
    void BtOkClick();
    void BtCancelarClick();
    void BtPesquisaClick();
    void BtListaClick();
    void navega(int passo);

    QLineEdit *CodBanco = nullptr, *CodAgencia = nullptr, *CodConta = nullptr, *NumCheque = nullptr,
              *DtCadastro = nullptr;
    // The look-up lists beside the codes: each follows its code as typed, a pick fills the code.
    QComboBox *MostraBanco = nullptr, *MostraAgencia = nullptr, *MostraConta = nullptr;
    QLabel *LbEmitido = nullptr, *LbStatus = nullptr;
    QTableWidget *GridCheque = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtCons = nullptr, *BtLista = nullptr,
                *BtPesq = nullptr, *BtOk = nullptr, *BtCancelar = nullptr, *BtAnterior = nullptr,
                *BtProximo = nullptr, *BtVoltar = nullptr, *BtSair = nullptr;

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    ChequeTroco doForm() const;
    void mostra(const ChequeTroco &c);
    void limpa(bool tudo);
    void habilitaCampos(bool chave, bool data);
    void PHabilitaOpcao();
    void enchePorCodigo(QComboBox *lista, const std::vector<OpcaoCheque> &opcoes, const QString &codigo);
    void mostraCodigo(QComboBox *lista, const QString &codigo);
    void escolheNaLista(QComboBox *lista, QLineEdit *campo, int indice);
    void escolhe(int indice);
    bool m_escolhido = false, m_repete = false;
    std::vector<ChequeTroco> m_cheques;
    int m_indice = -1;
    QWidget *m_painelPesquisa = nullptr;
};

} // namespace posto
