#pragma once

#include "DialogoSenha.h"

#include "security/LiberaPedido.h"
#include "shell/db/Conexao.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace seguranca {

// What the release dialogs share: the release password, one remote request per showing and
// the supervisor on the spot.
class TFLiberacaoVenda : public DialogoSenha
{
    Q_OBJECT
public:
    TFLiberacaoVenda(db::Conexao &conexao, QWidget *parent);

    QLabel *LbSenha = nullptr;
    QPushButton *BtSenhaAlcada = nullptr;
    QPushButton *BtLiberacao = nullptr;

    // "55" a counter sale, "51" an order being invoiced.
    QString TipoPedido = QStringLiteral("55");
    // The request text for the code the request gets.
    std::function<QString(int codigo)> MontaDados;
    // Code of this showing's request; -1 while none was written.
    int CodLiberacao = -1;

protected:
    // Writes this showing's request, once.
    void PValidaSenha(const QString &codSenha, const QString &jaSolicitada);
    StatusLiberacao statusRemoto(const QString &codSenha);
    // A manager through the supervisor dialog in mode "V"; a supervisor that is no manager
    // gets naoGerente and the supervisor dialog again.
    bool FValidaSenhaAlcada(const QString &naoGerente);
    void informa(const QString &texto);
    void avisa(const QString &texto);

    db::Conexao &m_conexao;
    bool m_solicitada = false;
};

// "Informa a senha": every kind of release of the counter sale and of invoicing.
class TFInfSenha : public TFLiberacaoVenda
{
    Q_OBJECT
public:
    explicit TFInfSenha(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *Senha = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtSair = nullptr;

    QString CodSenha;      // the kind of release ("01", "05", "08", "09", "10", "11")
    bool SemAlcada = true; // false once a supervisor granted it
    bool LiberacaoConcedida = false;

    // Shows the dialog; SemAlcada afterwards.
    bool FSolicitaSenha();

    void BtOkClick();
    void BtLiberacaoClick();
    void BtSenhaAlcadaClick();

private:
    // A remote approval of this showing's request grants the release and closes.
    bool ChecaLibRemota();
    bool m_verificaLiberacao = false;
};

// "Senha": the discount release of the counter sale; a refused request counts as a wrong try.
class TFSenhasDesc : public TFLiberacaoVenda
{
    Q_OBJECT
public:
    explicit TFSenhasDesc(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    double Tentativas = 0;
    bool DescontoLiberado = false;

    void OKBtnClick();
    void BitBtn1Click();
    void BtSenhaAlcadaClick();
    void CancelBtnClick();

private:
    void ChecaLibRemota();
    bool m_verificaLiberacaoDesc = false;
    bool m_descontoRecusado = false;
};

} // namespace seguranca
