#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The credit application (FICHACADASTRAL): one row per application, keyed by client and number,
// linked to the client with the same CPF/CNPJ or creating it, in one transaction.
namespace clientes {

struct FichaModelo
{
    QString codCliente; // set by the save of an inclusion
    int codFicha = 0;   // set by the save of an inclusion
    // The columns as the screen holds them (names of colunasFicha()): texts, dates (QDate or
    // null), amounts (Decimal), integers.
    std::map<QString, db::Valor> valores;
    // What the save leaves for the form to show, in order, also when it fails.
    std::vector<shell::Aviso> avisos;

    QString texto(const QString &coluna) const;
};

// Every column but the key.
const QStringList &colunasFicha();

// The highest number of the whole table plus 1 (1 for an empty table).
int FProximoCodFicha(db::Conexao &conexao);

std::optional<FichaModelo> FCarregaFicha(db::Conexao &conexao, const QString &codCliente);
// Whether the application is still stored (another workstation may have deleted it).
bool FExisteFicha(db::Conexao &conexao, const QString &codCliente, int codFicha);
// The first application of a CPF/CNPJ (digits).
std::optional<FichaModelo> FCarregaFichaDoDocumento(db::Conexao &conexao, const QString &cgcCpf);
// The name search: names beginning with the text (every application for an empty text).
std::vector<FichaModelo> FPesquisaFichas(db::Conexao &conexao, const QString &nome);

// What the screen's checks answer: the refusal (its field is the column to focus; warnings do not
// stop) and, for a refusal, the page and inner page that hold the field.
struct ResultadoFicha
{
    shell::Recusa recusa;
    int pagina = 0, folha = 0;

    bool ok() const { return recusa.aceita(); }
};

// The parameters that turn warnings into refusals at Ok.
struct ParametrosFicha
{
    bool bloqCgcInvalido = false;   // PARACAD.BLOQCGCINVCLI "S"
    bool bloqueiaDuplicado = false; // PARAFAT.BLOQUEIACPFCGC "0"
};
ParametrosFicha FLeParametrosFicha(db::Conexao &conexao);
// PARACAD.MASCARATELEFONE as stored (the edit mask of every telephone of the application).
QString FLeMascaraTelefoneFicha(db::Conexao &conexao);

// PARACAD.MASCARATELEFONE ("mask;saves literals;blank", the older edit-mask syntax) as a
// QLineEdit input mask (empty for none).
QString FMascaraTelefoneQt(const QString &mascara);
// The text a telephone column keeps from what the edit shows under that mask: the typed
// characters, with the literals only when the mask saves them and the text still fits the
// column; empty when nothing was typed.
QString FTelefoneSemMascara(const QString &mascara, const QString &exibido, int largura = 10);

// The state of an address left with Enter: "" when it is known, else the message (the blank one
// given, or "Estado não cadastrado.").
QString FVerificaEstadoFicha(db::Conexao &conexao, const QString &uf, const QString &mensagemBranco);
// The cities of a state for the city lists: code and name, by name.
std::vector<std::pair<QString, QString>> FCidadesDoEstado(db::Conexao &conexao, const QString &uf);

// A full date "dd/mm/yyyy" typed in a date field: empty passes; completed with the session's
// century pivot `anoBase`, then "Data Inválida!" or "A data não pode ser maior que a data atual.";
// a suspicious year comes back as the refusal's warning.
ResultadoFicha FValidaDataFicha(QString &texto, int anoBase, const QDate &hoje = QDate::currentDate());
// A month and year "mm/yyyy" (or "mmyyyy"): empty passes; "Data inválida." or the future
// message; the text becomes "mmyyyy".
ResultadoFicha FValidaMesAnoFicha(QString &texto, const QString &mensagemFutura,
                                  const QDate &hoje = QDate::currentDate());

// Every check of Ok in its order (the modes "I" and "A"); the first refusal stops. Normalised
// values (completed dates, digits of the documents) are written back into the model. `anoBase`:
// the session's century pivot of the dates.
ResultadoFicha FValidaFicha(db::Conexao &conexao, FichaModelo &f, const QString &modo,
                            const ParametrosFicha &p, int anoBase, const QDate &hoje = QDate::currentDate());

// Saves in one transaction. Inclusion: the client with the same CPF/CNPJ, else a new client made
// by the client save (its code from the branch counter), then the application under the next
// number. Alteration: the application and the client's identity, address and contact columns
// ("Cliente não encontrado." kept in `avisos` when the client is gone; the application is
// saved); a new client's code message is kept there too. A failure
// leaves nothing and is thrown as ErroNegocio.
void PGravaFicha(db::Conexao &conexao, const shell::Sessao &sessao, FichaModelo &f, bool inclusao);

// A deletion without a client is refused; then the form asks PerguntaExclusaoFicha and, on Yes,
// PExcluiFicha deletes the application (never the client).
shell::Recusa FRecusaExclusaoFicha(const FichaModelo &f);
inline const QString PerguntaExclusaoFicha = shell::kMsgConfirmaAExclusao;
void PExcluiFicha(db::Conexao &conexao, const FichaModelo &f);

// The client of a code or document exists.
bool FExisteCliente(db::Conexao &conexao, const QString &codCliente, const QString &cgcCpf);
// A new application filled from the client of that document.
std::optional<FichaModelo> FFichaDoCliente(db::Conexao &conexao, const QString &cgcCpf);

// The mobile as the client row keeps it: 10 or more characters give PREFIXCELULAR (the first
// two) and CELULAR (the rest), exactly 8 CELULAR alone, any other length neither.
struct CelularCliente
{
    std::optional<QString> prefixo, numero;
};
CelularCliente FCelularDaFicha(const QString &celular);
// The inverse, from a prefix of 2 to 4 characters (the last two digits count) and the number.
std::optional<QString> FCelularDoCliente(const QString &prefixo, const QString &numero);

} // namespace clientes

namespace clientes {

// The rows of the printed application of a client: its applications joined with their two cities
// and the client row (CidadeUF, CidadeUFEmp, DT_CADASTRO, DT_VALCAD, INSCEST, HOMEPAGE, OBSERVACAO,
// LIMITECREDITO), one row per application.
db::Resultado FConsultaImpressaoFicha(db::Conexao &conexao, const QString &codCliente);

} // namespace clientes
