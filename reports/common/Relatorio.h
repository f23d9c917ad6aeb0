#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Resultado;
class Linha;
} // namespace db

namespace impressao {
class TPrintFast;
struct EstadoImpressao;
} // namespace impressao

// What every filter-form text report shares: the date defaults, the code look-ups of the filter
// pairs, the progress text, the page sink the lines are written into and the run over the rows.
// A report is a filters struct, one query with bound parameters and a routine that writes lines.
namespace relatorios {

inline const QString kDataVazia = QStringLiteral("  /  /    ");
inline const char kMsgSemDados[] = "Não há registro de dados para este relatório !";

// The defaults of blank dates: the station forms (and the B style) 01/01/1950..31/12/2999, the A
// style 01/01/1900..31/12/2050.
enum class EstiloDatas
{
    Quadro,
    A
};
QString FDataInicialPadrao(EstiloDatas estilo);
QString FDataFinalPadrao(EstiloDatas estilo);
// Style A: "A data final não pode ser inferior a data inicial !" when both are dates out of order.
QString FRecusaOrdemDatas(const QString &ini, const QString &fim);
// Style A: a typed date as the field then shows it, "dd/mm/yyyy" (a two-digit year in this century);
// empty for a blank field; nothing when the text is no date.
std::optional<QString> FDataEstiloA(const QString &texto);

// " Processando" and 0..10 dots, one more each call, back to none after ten; other texts stay.
QString FProximoProcesso(const QString &atual);

// The look-up pairs of the filter rows.
enum class Par
{
    Empresa,
    Turno,
    Vendedor,
    Grupo,
    Fornecedor,      // listed by name
    VendedorPorNome, // the sellers listed by name
    EmpresaFantasia  // the branches by their trade name (NOMEEMPRESA)
};
struct DefinicaoPar
{
    const char *sql;       // the list, in code order
    const char *chave;     // code column
    const char *descricao; // what the list shows
    int tamanho;           // the code edit's length
    int zeros;             // zero-fill width where the form fills the pair
    const char *mensagem;  // not found
};
const DefinicaoPar &FDefinicaoPar(Par par);

struct ItemLista
{
    QString codigo, descricao;
};
std::vector<ItemLista> FLeLista(db::Conexao &conexao, Par par);
// The code looked up for the text typed: padded with zeros to `zeros` when the form fills it (the
// rightmost characters of a longer text), else as typed.
QString FCodigoProcurado(const QString &digitado, int zeros);
// The row whose code is exactly `codigo`; -1 when none.
int FLocalizaCodigo(const std::vector<ItemLista> &lista, const QString &codigo);

// The client and product code look-ups of the filter forms, by the form's variant.
enum class VarianteCodigo
{
    A,
    B,
    C,
    D
};
struct ConferenciaCodigo
{
    bool achou = false;
    QString codigo;    // padded
    QString descricao; // the client's name or the product's description
    QString mensagem;  // when not found
    shell::TipoMensagem tipo = shell::TipoMensagem::Informacao;
};
ConferenciaCodigo FConfereCliente(db::Conexao &conexao, const QString &digitado, VarianteCodigo variante);
ConferenciaCodigo FConfereProduto(db::Conexao &conexao, const QString &digitado);

// The page heading of a report: Title1-3 over the login branch's name and the system title.
struct Cabecalho
{
    int largura = 80;
    QString titulo1, titulo2, titulo3;
};

// Where a report writes: the text engine, or the recording sink of the tests. Writing follows the
// engine: blanks up to the column, the text, the line ended when asked.
class Pagina
{
public:
    virtual ~Pagina() = default;
    // Sets the heading and starts the job; false when the printer could not be opened.
    virtual bool inicia(const Cabecalho &cabecalho) = 0;
    virtual void escreve(const QString &texto, int coluna, bool fimLinha) = 0;
    // The last page break and the end of the job (preview or printing).
    virtual void finaliza() = 0;
    // A page break within the report (a sink without pages ignores it); the end of a job whose last
    // page was already broken.
    virtual void novaPagina() {}
    virtual void finalizaSemQuebra() { finaliza(); }
    // When the destination prompt asked to reprint a saved page file: sets the printer up, reprints
    // it and answers true; the report then writes nothing.
    virtual bool reimprimeArquivo() { return false; }
    // Before inicia: the engine's column heading of every page ("Texto,col;..."), and the system
    // title right of the branch line instead of under it.
    virtual void defineColunas(const QString &colunas, bool sistemaADireita)
    {
        m_colunas = colunas;
        m_sistemaADireita = sistemaADireita;
    }

protected:
    QString m_colunas;
    bool m_sistemaADireita = false;

public:
    // The heading's first title from the next page on (a sink without a heading ignores it).
    virtual void defineTitulo1(const QString &titulo) {}
    void linha(const QString &texto) { escreve(texto, 0, true); }
};

// Over the engine: the heading through impressao::PCabecalhoLista, the report's stored settings
// under `chave` (the form's name) by impressao::PConfiguraImpressora.
class PaginaPrintFast : public Pagina
{
public:
    PaginaPrintFast(impressao::TPrintFast &pf, db::Conexao &conexao, const shell::Sessao &sessao,
                    QString chave, impressao::EstadoImpressao &estado);
    bool inicia(const Cabecalho &cabecalho) override;
    void escreve(const QString &texto, int coluna, bool fimLinha) override;
    void finaliza() override;
    void novaPagina() override;
    void finalizaSemQuebra() override;
    bool reimprimeArquivo() override;
    void defineTitulo1(const QString &titulo) override;

private:
    impressao::TPrintFast &m_pf;
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    QString m_chave;
    impressao::EstadoImpressao &m_estado;
};

// Keeps the heading and the lines as they would land on paper.
class PaginaGravada : public Pagina
{
public:
    explicit PaginaGravada(const shell::Sessao &sessao = {}, bool impressoraAcessivel = true);
    bool inicia(const Cabecalho &cabecalho) override;
    bool reimprimeArquivo() override { return m_reimprime; }
    // As a prompt that asked to reprint a saved page file.
    void pedeReimpressao() { m_reimprime = true; }
    void escreve(const QString &texto, int coluna, bool fimLinha) override;
    void finaliza() override;
    // A page break is kept as a line "\f".
    void novaPagina() override;
    void finalizaSemQuebra() override;
    void defineTitulo1(const QString &titulo) override;

    // Title1..3, branch and system lines as the engine's header would show them, then the column
    // heading when the report has one.
    QStringList cabecalho() const;
    // The first title of each page written, as its heading would show it.
    const QStringList &titulosPaginas() const { return m_titulos; }
    const QStringList &linhas() const { return m_linhas; }
    // The lines joined, each followed by "\n".
    QString texto() const;
    bool iniciada() const { return m_iniciada; }
    bool finalizada() const { return m_finalizada; }
    // The page breaks made, the last one of finaliza included.
    int quebras() const { return m_quebras; }

private:
    shell::Sessao m_sessao;
    bool m_acessivel;
    Cabecalho m_cabecalho;
    QStringList m_linhas, m_titulos;
    QString m_aberta;
    bool m_paginaNova = true;
    int m_coluna = 0;
    bool m_iniciada = false, m_finalizada = false;
    int m_quebras = 0;
    bool m_reimprime = false;
};

// How a run ended.
enum class Desfecho
{
    SemDados,     // nothing started; the form says so and clears
    Impresso,     // totals written, job finished
    Interrompido, // the window closed: no totals, job left unfinished
    SemImpressora // the job did not open: nothing written
};
// The form's part in a run: the stop flag, read after each row, and the progress step.
struct Andamento
{
    std::function<bool()> parar;
    std::function<void()> passo;
    // A list of `total` rows starts: a progress bar goes back to 0 of `total` (none when not set).
    std::function<void(int total)> reinicia = {};
    bool parou() const { return parar && parar(); }
    void avanca() const
    {
        if (passo)
            passo();
    }
    void recomeca(int total) const
    {
        if (reinicia)
            reinicia(total);
    }
};

// The skeleton of every report: no rows gives SemDados; otherwise the job starts with the heading
// (SemImpressora when it does not), the column header lines are written, then per row the progress
// step, the stop test and `detalhe`; after the last row `fecho` writes the totals and the job ends.
Desfecho FPercorre(const db::Resultado &linhas, Pagina &pagina, const Cabecalho &cabecalho,
                   const QStringList &colunas, const Andamento &andamento,
                   const std::function<void(const db::Linha &)> &detalhe, const std::function<void()> &fecho);

// A number by a mask ("######0.000"), blanks on the left to the mask's length.
QString FNumero(const QString &mascara, const Decimal &valor);
// The first `n` characters, trimmed, padded with blanks on the right to `n`.
QString FTexto(const QString &texto, int n);
inline QString FBrancos(int n)
{
    return QString(n, QLatin1Char(' '));
}
inline QString FTracos(int n, QChar c = QLatin1Char('-'))
{
    return QString(n, c);
}

} // namespace relatorios
