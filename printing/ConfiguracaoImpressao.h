#pragma once

#include "printing/PrintFast.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace db {
class Conexao;
}
namespace shell {
struct Sessao;
}

namespace impressao {

// The answer of the print-destination prompt, the next-printout settings and the margins of
// the last set-up. The caller owns it and hands it to the set-up, which uses the pending settings
// once; the program's one is the forms library's impressao::estadoImpressao().
struct EstadoImpressao
{
    QString OpcaoImpressao = QStringLiteral("C"); // "V" preview, "I" print, "C" cancelled
    QString PaginasImpressao;
    bool TodasPaginasImpressao = true;
    QString ArquivoImpressao;
    bool ReimprimeArquivoImpressao = false;
    QString RelatorioImpressao;
    // 0 lines, 1 top, 2 bottom, 3 port, 4 pitch, 5 bold, 6 double width, 7 8 lpi, 8 model,
    // 9 desktop printing, 10 landscape; an empty entry 0 means nothing is pending.
    std::array<QString, 11> VetorImpressao;
    int LinhasCabecalhoImpressao = 0;
    int LinhasRodapeImpressao = 0;
};

inline const QString ConfigPadrao = QStringLiteral("*DEFAULT*");

// The one rule for report keys, used by the prompt, the settings form and the set-up alike:
// the first 8 characters (a longer key would be stored where the set-up never looks).
QString FChaveRelatorio(const QString &relatorio);
// The stored OPCAOMENU of a report key: the branch code in front when PARACAD says the
// settings are per branch.
QString FConfigLocalImpressora(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave);

// One row of RELATORP or RLPADRAO.
struct ConfiguracaoRelatorio
{
    QString sistema, opcaoMenu, configLocal;
    int tamanhoForm = 0, linhasCabecalho = 0, linhasRodape = 0;
    QString porta, impressora, compressao;
    bool negrito = false, expandido = false, oitoLinhas = false;
    bool estiloWindows = false, paisagem = false;
    int tamFonteWin = 0, zoom = 0;
};

// The RELATORP row of the key for this workstation, else the "*DEFAULT*" row. `chaveUsada`
// gets the key of the last look-up (the one the preview writes back under).
std::optional<ConfiguracaoRelatorio> buscaRelatorP(db::Conexao &conexao, const shell::Sessao &sessao,
                                                   const QString &chave,
                                                   ConfiguracaoRelatorio *chaveUsada = nullptr);
// The RLPADRAO row of the key (without branch), else its first row, else zeros.
ConfiguracaoRelatorio buscaRlPadrao(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave);

// Hands the prompt's choices in `estado` to the engine, applies the report's settings (the
// pending ones of `estado`, used up, else the stored ones), starts the job and sends the control
// strings; the margins used are left in `estado`. False when the job could not start.
bool PConfiguraImpressora(TPrintFast &pf, const QString &chave, db::Conexao &conexao,
                          const shell::Sessao &sessao, EstadoImpressao &estado);
// The name the client-dataset reports call; there is one kind of connection here.
inline bool PConfiguraImpressoraDbx(TPrintFast &pf, const QString &chave, db::Conexao &conexao,
                                    const shell::Sessao &sessao, EstadoImpressao &estado)
{
    return PConfiguraImpressora(pf, chave, conexao, sessao, estado);
}
void PDesligaAtributos(TPrintFast &pf);
void PPulaLinhas(TPrintFast &pf, int quantidade);
// The print queues of the workstation, and the index of one (ignoring case), -1 when absent.
QStringList PListaImpressoras();
int FIndiceImpressora(const QString &nome);

// --- The print settings form's logic ---

// What the form edits: the values of one row.
struct ValoresConfigImp
{
    int linhas = 0, cabecalho = 0, rodape = 0;
    QString porta, impressora, compressao;
    bool negrito = false, expandido = false, oitoLinhas = false, impWindows = false, paisagem = false;
};

struct CargaConfigImp
{
    ValoresConfigImp valores;
    bool achou = false;      // some RELATORP row exists
    bool linhaLocal = false; // it is this workstation's own row
    QString configLocal;
    bool paisagemDaLinha = false;
};
CargaConfigImp PCarregaDados(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave);
// "&Restaura Padrão": the RLPADRAO values over the form's; ticked boxes stay ticked and the
// desktop-printing boxes are left alone.
void BtPadrao(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave, ValoresConfigImp &v);
// Stores the row: this workstation's (local) or the default one, which also removes the
// workstation's own row. Throws the database error.
void PGravaDados(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave,
                 const ValoresConfigImp &v, bool local);
// The form's values as the next printout's settings of `estado`, or none pending.
void PGravaVetor(EstadoImpressao &estado, const ValoresConfigImp &v, bool paisagemDaLinha);
void PLimpaVetor(EstadoImpressao &estado);

// Model names and lists as the form shows them.
struct ItemLista
{
    QString texto, valor;
};
const std::vector<ItemLista> &listaModelos();
// The ports as the form lists them: the default printer (stored empty), this workstation's
// print queues and its parallel ports; any other port or device is typed.
std::vector<ItemLista> listaPortas();
const std::vector<ItemLista> &listaCompressoes();

} // namespace impressao

namespace impressao {

// The connection the printing forms use (the main window's); null when there is none.
std::function<db::Conexao *()> &conexaoImpressao();
// The preview's font size and zoom stored in the report's RELATORP row (inserted when missing).
void gravaFonteZoom(db::Conexao &conexao, const TPrintFast &pf);

} // namespace impressao
