#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The open pre-dated cheques (PRETERC not yet posted) of a CPF or CNPJ, in the current branch
// and in every branch database named in FILIAIS.PATH.
namespace clientes {

struct ChequeAberto
{
    QString codEmpresa, nomeEmpresa, codBanco, nomeBanco, codAgen, conta, numCheque;
    Decimal valor;
    QDate emissao, entrada;
    QString historico, chDevolvido, sacado;
};

// The document check of the search field ("CgcCpf"): refused in an "Informação" box, the search
// cleared; several clients with the document are accepted with an information warning.
struct DocumentoCheque : shell::Recusa
{
    QString digitos;   // without ".", "-", "/"
    QString mascarado; // "999.999.999-99" or "99.999.999/9999-99"
    QString cliente;   // "code - name", or "CLIENTE NÃO ENCONTRADO!!!"
};
DocumentoCheque FVerificaDocumentoCheque(db::Conexao &conexao, const QString &texto);

// The open cheques of one branch and document, in the search's order.
std::vector<ChequeAberto> FChequesAbertos(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &cgcCpf);
// The local search in the current branch: the document as typed, then its digits.
std::vector<ChequeAberto> FPesquisaChequesLocal(db::Conexao &conexao, const QString &codEmpresaAtual,
                                                const QString &comoDigitado, const QString &digitos);

// How the branch databases are opened: kept like the main connection's credentials, in
// "Corvane.ini" [ConexaoFiliais] Usuario and Senha (scrambled); by default the main connection's.
// A file that holds them and that group or others may read is refused (ErroNegocio).
struct CredenciaisFiliais
{
    QString usuario, senha;
    int esperaConexaoSegundos = 10;
};
CredenciaisFiliais FCredenciaisFiliais(const QString &pastaExecutavel,
                                       const db::Conexao::Parametros &principal);

struct ResultadoPesquisaFiliais
{
    std::vector<ChequeAberto> cheques; // the current branch first; a cheque found twice is listed once
    QStringList falhas;                // "code - name" of each branch that could not be read
    bool cancelada = false;
};

// The current branch, then every other branch with a PATH. `cancelou` is asked before each
// branch and each cheque (true ends the search); `progresso` gets what is being done.
ResultadoPesquisaFiliais FPesquisaChequesFiliais(db::Conexao &conexao, const QString &codEmpresaAtual,
                                                 const QString &digitos,
                                                 const CredenciaisFiliais &credenciais,
                                                 const std::function<bool()> &cancelou = {},
                                                 const std::function<void(const QString &)> &progresso = {});
// The error text of the branches that failed; empty for none.
QString FMensagemFalhasFiliais(const QStringList &falhas);

// The database locations of the branches (TFConfigIP).
struct CaminhoFilial
{
    QString codEmpresa, nomeEmpresa, path;
};
std::vector<CaminhoFilial> FCaminhosFiliais(db::Conexao &conexao);
void PGravaCaminhosFiliais(db::Conexao &conexao, const std::vector<CaminhoFilial> &caminhos);

} // namespace clientes
