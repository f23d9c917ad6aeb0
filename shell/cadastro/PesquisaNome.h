#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// The search by name that registers share: the rows whose name begins with (or contains) the
// typed text, ignoring case, plus the row whose code is the text, ordered by name and code and
// read a page at a time, so that a large table answers the first page at once.
namespace shell {

// Where a search reads: the table, its code column (zero-padded to `largura`) and its name column.
struct OrigemPesquisa
{
    QString tabela, codigo, nome;
    int largura = 0;
};

// A row as the grid shows it (code and name without their trailing blanks).
struct ItemPesquisa
{
    QString codigo, nome;
};

class PesquisaPorNome
{
public:
    // Nothing to read: no rows.
    PesquisaPorNome() = default;
    // The text is trimmed and upper-cased; it is only ever bound. At most `limite` rows in all.
    PesquisaPorNome(db::Conexao &conexao, OrigemPesquisa origem, const QString &texto, bool contido,
                    int limite);

    // The next rows in order (fewer at the end); each call reads only what it returns.
    std::vector<ItemPesquisa> proximas(int quantidade);
    bool terminou() const;
    // The statements it has run so far, each once (to see their plans).
    const QStringList &instrucoes() const { return m_instrucoes; }

private:
    struct Linha
    {
        QString codigo, nome; // as stored, for the comparisons and the next page's key
        bool nomeNulo = false;
    };
    enum class Modo
    {
        Prefixo,   // a walk of the name index per spelling of the text the table holds
        Expressao, // the upper-cased name's index, sorted (texts with too many spellings)
        Contido,   // the name index walked whole, filtered
    };

    void prepara();
    bool lePagina(int quantidade);
    // The spellings of the text (each letter's given) that some name begins with, in order.
    std::vector<QString> grafiasExistentes(const std::vector<std::vector<char16_t>> &letras);
    // The page's statement; with `grafias`, the one walking that many spellings together.
    QString sqlPagina(std::size_t grafias);

    db::Conexao *m_conexao = nullptr;
    OrigemPesquisa m_origem;
    QString m_texto, m_padrao, m_codigo;
    Modo m_modo = Modo::Contido;
    int m_restam = 0;
    bool m_preparada = false;

    std::vector<QString> m_prefixos; // in the order of the names they begin
    std::size_t m_prefixo = 0;       // all walked when it reaches their count
    int m_lidasNaBusca = 0;          // rows read so far
    std::deque<Linha> m_lidas;
    std::optional<Linha> m_linhaCodigo; // the code's row, merged where its name puts it
    // Statements the connection keeps (db::Conexao::leitura): a search typed again reuses them.
    QString m_sqlGrafias;
    QStringList m_instrucoes;
    db::Comando &preparaInstrucao(const QString &sql);
};

// Every character the engine's UPPER() turns into `maiuscula`, in code order (read from the engine
// once): the spellings a name beginning with it may have.
QString grafiasDe(db::Conexao &conexao, QChar maiuscula);

// The order of two texts in the name index: trailing blanks left out, then by character code,
// a text before the longer ones it begins.
int comparaComoBanco(const QString &a, const QString &b);

} // namespace shell
