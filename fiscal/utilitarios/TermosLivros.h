#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// The opening and closing terms of the branch's fuel movement book: the book's order number kept in
// the branch register (FILIAIS.ORDEMLMC) and the one record the term's page prints.
namespace fiscal {

enum class Termo
{
    Abertura = 0,
    Encerramento = 1
};

// The branch's current book (an empty column or a missing branch is 0).
int FUltimaOrdemLMC(db::Conexao &conexao, const QString &codEmpresa);
// The number a term proposes: the next book for an opening, the current one for a closing.
int FOrdemProposta(db::Conexao &conexao, const QString &codEmpresa, Termo termo);
// Stores the number; throws the database's failure.
void PAtualizaOrdemLMC(db::Conexao &conexao, const QString &codEmpresa, int ordem);

// The two number fields hold digits only (blanks around ignored): a blank inside is no number. A blank
// field is refused with `emBranco`; `nome` is the field's caption in the other message ("Nº de ordem").
shell::Recusa FConfereNumeroTermo(const QString &texto, const QString &campo, const QString &emBranco,
                                  const QString &nome);
inline const QString kMsgFolhasEmBranco = QStringLiteral("Campo Nº de folhas não pode ficar em branco.");

// What the branch register and its tanks give the term.
struct FilialTermo
{
    QString nomeEmpresa, endereco, numero, bairro, cep, cidade, estado, inscEst, cgc, inscMunicipal,
        registroJunta, socioPrincipal, cpfPrincipal, nomeContadorPrincipal, crcPrincipal;
    Decimal armazenamento; // the tanks' nominal capacity; 0 for a branch without tanks
};
// None when the branch is not registered; a branch without tanks still has its row.
std::optional<FilialTermo> FFilialTermo(db::Conexao &conexao, const QString &codEmpresa);

struct EntradaTermo
{
    Termo termo = Termo::Abertura;
    int ordem = 0;
    QDate emissao;
    QString numFolhas, distribuidora;
};

// The one row the page prints.
struct RegistroTermo
{
    int ordemLmc = 0;
    QString termo, numFolhas, quantFolhas;
    int folha = 0;
    QString cidadeData, distribuidora;
    QString nomeEmpresa, endereco, bairro, cep, cidade, estado, inscEst, cgc, inscMunicipal, registroJunta,
        socioPrincipal, cpfPrincipal, nomeContadorPrincipal, crcPrincipal, armazenamento;
};
// TERMO " Abertura"/" Encerramento"; NUMFOLHAS "200 ( DUZENTOS )"; QUANTFOLHAS "000200 e servirá ..." or
// "... e serviu ..."; FOLHA 1 or the sheet count; CIDADEDATA "City, 05 de Março de 2010".
RegistroTermo FRegistroTermo(const FilialTermo &filial, const EntradaTermo &entrada);

} // namespace fiscal
