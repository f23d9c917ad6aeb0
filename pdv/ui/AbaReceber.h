#pragma once

#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "registers/AcessoCadastros.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pdv {

class TFPDVEnc;

// The closing's "Contas a Receber" tab (F9): the client, the term or free instalments and the value
// taken on credit, with the credit limit and the overdue client checked on its Ok.
class AbaReceber : public QObject
{
    Q_OBJECT
public:
    AbaReceber(TFPDVEnc &form, db::Conexao &conexao, const DadosEncerramento &dados);

    void BtReceberClick();
    bool CodPrazoExit2();
    bool ValorRecExit();
    void ValorRecChange();
    bool BtParcelasClick();
    void BtOkRecClick();
    void BtCancRecClick();
    void PLimpaReceber();
    void CodPrazoChange();
    // PCopiaClienteCheque's other branch: the client is typed on the tab.
    void PLiberaCliente() { m_clienteLivre = true; }

    QLineEdit *CodCliente = nullptr;
    QLabel *MostraCliente = nullptr;
    QLineEdit *CodPrazo = nullptr;
    QComboBox *MostraPrazo = nullptr; // the terms by description
    QLineEdit *ValorRec = nullptr;
    QLabel *LContaCxa = nullptr;
    QLineEdit *ContaCxa = nullptr;
    QLabel *LbTipoDocto = nullptr;
    QLineEdit *TipoDocto = nullptr;
    QLabel *lbSenhaLibRec = nullptr;
    QLineEdit *SenhaLibRec = nullptr;
    QPushButton *BtLibRec = nullptr;
    QPushButton *BtSenhaAlcada = nullptr;
    QLabel *LbSenhaRec = nullptr;
    QPushButton *BtParcelas = nullptr;
    QPushButton *BtOkRec = nullptr;
    QPushButton *BtCancRec = nullptr;
    QLabel *Obs1 = nullptr;
    QLabel *Obs3 = nullptr;
    QLabel *LbGeraLiquidacaoAvista = nullptr;

    bool ParcelasInformadas = false;
    bool ClienteAtrasoLiberado = false;

    // The questions and the release dialog (tests answer them).
    std::function<bool(const QString &)> pergunta;
    std::function<bool(const QString &motivo)> liberacao;

private:
    void criaControles();
    ContextoReceber contexto() const;
    Decimal valor() const;
    void defineValor(const Decimal &v);
    void MostraPrazoEscolhido(int indice);
    void focoAposPrazo();
    void mostraReleases(bool visivel);
    bool mostra(const shell::Recusa &r);

    TFPDVEnc &m_form;
    db::Conexao &m_conexao;
    const DadosEncerramento &m_dados; // the form's, which follows the order screen's client
    bool m_semChange = false;
    bool m_clienteLivre = false;
    bool m_encargoNoItem = false; // FIncluiEncargoItem
    cadastros::CodigosDescricoes m_prazos;
};

} // namespace pdv
