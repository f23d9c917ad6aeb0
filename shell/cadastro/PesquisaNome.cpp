#include "shell/cadastro/PesquisaNome.h"

#include "shell/texto/Funcoes.h"

#include <QHash>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace shell {

namespace {

// More spellings than this (a text of many letters over names written every which way) and the
// walks would cost more than one sort of the upper-cased index's range.
constexpr std::size_t kMaxPrefixos = 64;

using Preimagens = QHash<char16_t, std::vector<char16_t>>;

// For each character, every character the engine upper-cases into it, in code order: read once
// from the engine itself, so that the walks agree with UPPER() on every accent and odd letter.
// Empty when the engine's upper-casing is not one character for one (then no walks are made).
const Preimagens &preimagens(db::Conexao &conexao)
{
    static std::mutex trava;
    static std::optional<Preimagens> tabela;
    std::lock_guard<std::mutex> guarda(trava);
    if (tabela)
        return *tabela;
    Preimagens p;
    try {
        auto cmd = conexao.preparar(QStringLiteral(
            "SELECT UPPER(CAST(:PTEXTO AS VARCHAR(2000) CHARACTER SET UTF8)) AS M FROM RDB$DATABASE"));
        constexpr char32_t kFim = 0x10000;
        char32_t proximo = 1;
        while (proximo < kFim) {
            QString bloco;
            std::vector<char16_t> origem;
            while (proximo < kFim && bloco.size() < 2000) {
                if (proximo < 0xD800 || proximo > 0xDFFF) {
                    bloco += QChar(char16_t(proximo));
                    origem.push_back(char16_t(proximo));
                }
                ++proximo;
            }
            cmd.bind(u"PTEXTO", bloco);
            const QString maiusc = cmd.executar().primeira().texto(u"M");
            if (maiusc.size() != bloco.size())
                throw std::runtime_error("upper-casing is not one for one");
            for (qsizetype i = 0; i < maiusc.size(); ++i) {
                if (maiusc[i].isSurrogate())
                    throw std::runtime_error("upper-casing leaves the basic plane");
                p[maiusc[i].unicode()].push_back(origem[std::size_t(i)]);
            }
        }
    } catch (const std::exception &) {
        p.clear();
    }
    tabela = std::move(p);
    return *tabela;
}

} // namespace

QString grafiasDe(db::Conexao &conexao, QChar maiuscula)
{
    const Preimagens &p = preimagens(conexao);
    const auto it = p.constFind(maiuscula.unicode());
    QString s;
    if (it != p.cend())
        for (const char16_t c : *it)
            s += QChar(c);
    return s;
}

int comparaComoBanco(const QString &a, const QString &b)
{
    auto chave = [](const QString &t) {
        QList<uint> c = t.toUcs4();
        while (!c.isEmpty() && c.last() == uint(' '))
            c.removeLast();
        return c;
    };
    const QList<uint> x = chave(a), y = chave(b);
    const auto [i, j] = std::mismatch(x.cbegin(), x.cend(), y.cbegin(), y.cend());
    if (i == x.cend())
        return j == y.cend() ? 0 : -1;
    if (j == y.cend())
        return 1;
    return *i < *j ? -1 : 1;
}

PesquisaPorNome::PesquisaPorNome(db::Conexao &conexao, OrigemPesquisa origem, const QString &texto,
                                 bool contido, int limite)
    : m_conexao(&conexao), m_origem(std::move(origem)), m_restam(limite)
{
    m_texto = texto.trimmed().toUpper();
    // LIKE wildcards typed by the user are escaped so that they are searched for as they are.
    QString padrao = m_texto;
    padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    m_padrao = (contido ? QStringLiteral("%") : QString()) + padrao + QLatin1Char('%');
    m_codigo =
        (m_texto.isEmpty() ? QString() : FZeroEsquerda(m_texto, m_origem.largura)).left(m_origem.largura);
    m_modo = contido || m_texto.isEmpty() ? Modo::Contido : Modo::Prefixo;
}

bool PesquisaPorNome::terminou() const
{
    if (!m_conexao || m_restam <= 0)
        return true;
    return m_preparada && m_lidas.empty() && !m_linhaCodigo && m_prefixo >= m_prefixos.size();
}

db::Comando &PesquisaPorNome::preparaInstrucao(const QString &sql)
{
    m_instrucoes << sql;
    return m_conexao->leitura(sql);
}

bool PesquisaPorNome::existePrefixo(const QString &prefixo)
{
    // Walked, not gathered: the first entry answers, however many names begin so.
    if (m_sqlExiste.isEmpty()) {
        m_sqlExiste =
            QStringLiteral("SELECT FIRST 1 1 AS X FROM %1 WHERE %2 STARTING WITH :PPREFIXO ORDER BY %2")
                .arg(m_origem.tabela, m_origem.nome);
        m_instrucoes << m_sqlExiste;
    }
    db::Comando &existe = m_conexao->leitura(m_sqlExiste);
    existe.bind(u"PPREFIXO", prefixo);
    return !existe.executar().vazio();
}

void PesquisaPorNome::prepara()
{
    m_preparada = true;
    db::Comando &porCodigo =
        preparaInstrucao(QStringLiteral("SELECT %1 AS CODIGO, %2 AS NOME FROM %3 WHERE %1 = :PCODIGO")
                             .arg(m_origem.codigo, m_origem.nome, m_origem.tabela));
    porCodigo.bind(u"PCODIGO", m_codigo);
    const auto r = porCodigo.executar();
    if (!r.vazio())
        m_linhaCodigo =
            Linha{r.primeira().texto(u"CODIGO"), r.primeira().texto(u"NOME"), r.primeira().nulo(u"NOME")};

    if (m_modo == Modo::Contido) {
        m_prefixos = {QString()};
        return;
    }
    // The names that upper-case to the text begin with one of its spellings (each letter in
    // any of the cases the engine maps to it); only the spellings some name begins with are
    // walked, in the order of the names, so their rows come out as one ordered list.
    const Preimagens &p = preimagens(*m_conexao);
    const bool basico = std::none_of(m_texto.begin(), m_texto.end(), [](QChar c) { return c.isSurrogate(); });
    if (p.isEmpty() || !basico) {
        m_modo = Modo::Expressao;
        m_prefixos = {m_texto};
        return;
    }
    std::vector<QString> prefixos{QString()};
    for (const QChar c : m_texto) {
        const auto it = p.constFind(c.unicode());
        if (it == p.cend())
            return; // no name upper-cases to this character
        std::vector<QString> seguintes;
        for (const QString &prefixo : prefixos)
            for (const char16_t x : *it) {
                const QString novo = prefixo + QChar(x);
                if (it->size() == 1 || existePrefixo(novo))
                    seguintes.push_back(novo);
            }
        if (seguintes.size() > kMaxPrefixos) {
            m_modo = Modo::Expressao;
            m_prefixos = {m_texto};
            return;
        }
        prefixos = std::move(seguintes);
        if (prefixos.empty())
            return;
    }
    m_prefixos = std::move(prefixos);
}

bool PesquisaPorNome::lePagina(int quantidade)
{
    const std::size_t antes = m_lidas.size();
    while (int(m_lidas.size() - antes) < quantidade && m_prefixo < m_prefixos.size()) {
        if (m_sqlPagina.isEmpty()) {
            const QString filtro = m_modo == Modo::Prefixo ? QStringLiteral("%1 STARTING WITH :PPREFIXO AND ")
                                   : m_modo == Modo::Expressao
                                       ? QStringLiteral("UPPER(%1) STARTING WITH :PPREFIXO AND ")
                                       : QString();
            // The next page skips the rows already read: the walk's own order, where a bound on
            // the name would compare blanks and control characters otherwise than the index.
            // The text's own test is written so that the upper-cased name's index is not gathered
            // beside the walk.
            m_sqlPagina =
                (QStringLiteral(
                     "SELECT FIRST (:PQUANTOS) SKIP (:PPULAR) %2 AS CODIGO, %1 AS NOME FROM %3 WHERE ") +
                 filtro + QStringLiteral("UPPER(%1 || '') LIKE :PPADRAO ESCAPE '\\' ORDER BY %1, %2"))
                    .arg(m_origem.nome, m_origem.codigo, m_origem.tabela);
            m_instrucoes << m_sqlPagina;
        }
        db::Comando &pagina = m_conexao->leitura(m_sqlPagina);
        const int pedidas = quantidade - int(m_lidas.size() - antes);
        pagina.bind(u"PQUANTOS", std::int64_t(pedidas))
            .bind(u"PPULAR", std::int64_t(m_lidasNaBusca))
            .bind(u"PPADRAO", m_padrao);
        if (m_modo != Modo::Contido)
            pagina.bind(u"PPREFIXO", m_prefixos[m_prefixo]);
        const db::Resultado r = pagina.executar();
        for (const db::Linha &l : r)
            m_lidas.push_back({l.texto(u"CODIGO"), l.texto(u"NOME"), false});
        m_lidasNaBusca += r.quantidade();
        if (r.quantidade() < pedidas) {
            ++m_prefixo;
            m_lidasNaBusca = 0;
        }
    }
    return m_lidas.size() > antes;
}

std::vector<ItemPesquisa> PesquisaPorNome::proximas(int quantidade)
{
    std::vector<ItemPesquisa> saida;
    if (!m_conexao)
        return saida;
    if (!m_preparada)
        prepara();
    auto entrega = [&](const Linha &l) {
        saida.push_back({l.codigo.trimmed(), l.nome.trimmed()});
        --m_restam;
    };
    // NULL names first, then by name and code, as the engine orders them.
    auto vemAntes = [](const Linha &a, const Linha &b) {
        if (a.nomeNulo)
            return true;
        const int c = comparaComoBanco(a.nome, b.nome);
        return c < 0 || (c == 0 && comparaComoBanco(a.codigo, b.codigo) < 0);
    };
    while (int(saida.size()) < quantidade && m_restam > 0) {
        if (m_lidas.empty())
            lePagina(std::min(quantidade - int(saida.size()), m_restam));
        if (m_linhaCodigo && (m_lidas.empty() || vemAntes(*m_linhaCodigo, m_lidas.front()))) {
            entrega(*m_linhaCodigo);
            m_linhaCodigo.reset();
            continue;
        }
        if (m_lidas.empty())
            break;
        // The code's row also found by its name comes once, where the name puts it.
        if (m_linhaCodigo && m_lidas.front().codigo == m_linhaCodigo->codigo)
            m_linhaCodigo.reset();
        entrega(m_lidas.front());
        m_lidas.pop_front();
    }
    return saida;
}

} // namespace shell
