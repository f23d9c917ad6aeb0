#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <optional>

// The cheque reader types the CMC7 line at the foot of a cheque into the focused field; the bank,
// agency and number sit at fixed places, the account where CONFLEITOR says for the bank.
namespace pdv {

inline const QString kMsgLeitoraDadosIncorretos = QStringLiteral(
    "A leitora não enviou os dados corretos do cheque. Favor passar novamente o cheque para que o "
    "sistema possa continuar a operação.");
inline const QString kMsgPasseChequeConfiguracao =
    QStringLiteral("Favor passar o cheque no leitor para iniciar a configuração.");
inline constexpr int kTamanhoMinimoCmc7 = 34;

// Bank (positions 2-4, to 4 digits), agency (5-8, to 5 digits) and number (14-19) of the line;
// nullopt while it is shorter than 34 characters.
struct LinhaCmc7
{
    QString banco;
    QString agencia;
    QString numero;
    bool operator==(const LinhaCmc7 &) const = default;
};
std::optional<LinhaCmc7> FLeCmc7(const QString &linha);

// `tamanho` characters from the 1-based `inicio`.
QString FJanelaCmc7(const QString &linha, int inicio, int tamanho);

// Where the account of a bank lies in the line.
struct ConfLeitor
{
    int numDigConta = 0;
    int inicioConta = 0;
};
std::optional<ConfLeitor> FLeConfLeitor(db::Conexao &conexao, const QString &banco);

// The last 1-based place of the line where `conta` starts; 0 when nowhere.
int FInicioConta(const QString &linha, const QString &conta);

// The row of the bank inserted or replaced in a transaction of its own (or the one open); a database
// failure rolls it back and throws shell::ErroNegocio with the message for the clerk.
void FGravaConfLeitor(db::Conexao &conexao, const QString &banco, int numDigConta, int inicioConta);

// The account window the configuration buttons move (start 22, 13 characters at first).
struct JanelaConta
{
    int inicio = 22;
    int tamanho = 13;

    void maisEsquerda();  // BtMaisE
    void menosEsquerda(); // BtMenosE
    void menosDireita();  // BtMenosD
    // BtMaisD: not past a "Ç" already shown.
    void maisDireita(const QString &contaMostrada);
    // What Conta shows: 15 characters from the start while the length is 0.
    QString conta(const QString &linha) const;
};

// The CPF/CNPJ and issuer of the latest stored cheque of the account (every branch).
struct ChequeAnterior
{
    QString cgccpf;
    QString sacado;
};
std::optional<ChequeAnterior> FChequeAnterior(db::Conexao &conexao, const QString &banco,
                                              const QString &agencia, const QString &conta);

// The bank's name, "" for a blank code; nullopt when BANCOS lacks it.
std::optional<QString> FNomeBanco(db::Conexao &conexao, const QString &banco);

// PARABAN.INFDADOSADIC is "S": the issuer is asked and required.
bool FInfDadosAdicionais(db::Conexao &conexao);

// BtConfig: ADMIN, MESTRE and managers (CADUSUA.GERENTE "S").
bool FPodeConfigurarLeitora(db::Conexao &conexao, const QString &usuario);

// FValidaCampos: an empty field refuses (the form is cleared); one that is no integer asks
// `pergunta` first.
struct CampoCheque : shell::Recusa
{
    QString pergunta;
};
CampoCheque FValidaCampos(const QString &valor, const QString &rotulo);

// edtCnpjCpfExit: blank, or digits only, longer than 10, a valid CNPJ or CPF.
shell::Recusa FValidaCnpjCpfCheque(const QString &documento);

} // namespace pdv
