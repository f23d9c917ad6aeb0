#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "station/ChequeTroco.h"

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Cadastro de Cheque Troco": the branch's blank change cheques, registered sheet by sheet. A
// register on the base form (posto::descricaoChequeTroco()) whose rows are read and written through
// station/ChequeTroco.h: the key is the bank, the agency, the account and the number, each code with
// its look-up list beside it; an inclusion saved goes on to the next sheet of the same account, only
// its number asked again.
namespace posto {

class TFChequeTroco : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFChequeTroco(QWidget *parent = nullptr);

    // The key's parts and the date, under their control names.
    QLineEdit *CodBanco = nullptr, *CodAgencia = nullptr, *CodConta = nullptr, *NumCheque = nullptr,
              *DtCadastro = nullptr;
    // The look-up lists beside the codes: each follows its code as typed, a pick fills the code.
    QComboBox *MostraBanco = nullptr, *MostraAgencia = nullptr, *MostraConta = nullptr;
    QLabel *LbEmitido = nullptr;
    QTableWidget *GridCheque = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtCons = nullptr, *BtLista = nullptr,
                *BtPesq = nullptr, *BtOk = nullptr, *BtCancelar = nullptr, *BtAnterior = nullptr,
                *BtProximo = nullptr, *BtVoltar = nullptr, *BtSair = nullptr;

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    // The writers of station/ChequeTroco.h run each in a unit of work of their own.
    bool FEscritaPropria() const override { return true; }
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PPreencheGradePesquisa() override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    bool FTeclaEnter(int &tecla) override;

private:
    // The branch has no cheque at all (every branch's are searched and listed).
    bool tabelaVazia() override;
    // The key typed, read fresh: its codes (padded) and the number in the mode; an issued cheque in
    // Alteração or Exclusão refused and the mode left.
    bool recusaChave() override;
    // Alteração or Exclusão on an issued cheque shown: refused.
    bool recusaModo(shell::Botao b) override;
    // "Relatorio de Cheques Troco" through the text report protocol.
    void imprimeLista() override;
    // The codes before the number as Enter leaves them, each with the ones before it; false when
    // refused (shown, the field focused).
    bool confereConta(bool exigido);
    ChequeTroco doForm() const;
    void mostra(const ChequeTroco &c);
    void escolheNaLista(QComboBox *lista, QLineEdit *campo);
    // The key's first part, or the number after a refusal of it or for the next sheet.
    void focaChave() override;

    std::optional<ChequeTroco> m_lido, m_mostrado;
    std::vector<ChequeTroco> m_encontrados;
    int m_indice = -1;
    // The sheet saved by Ok, whose bank, agency, account and date the next inclusion keeps.
    std::optional<ChequeTroco> m_repete;
    bool m_focaNumero = false;
};

} // namespace posto
