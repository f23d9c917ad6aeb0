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
// Texts longer than this, or letters with more spellings, are read through the upper-cased
// name's index.
constexpr int kMaxTexto = 255;
constexpr int kMaxGrafias = 9;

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

std::vector<QString> PesquisaPorNome::grafiasExistentes(const std::vector<std::vector<char16_t>> &letras)
{
    // Each letter's spellings side by side, padded to the widest with its first (a blank would
    // make the engine walk every name the prefix begins, were it checked): the server extends only the
    // spellings some name begins with, one letter at a time, and answers the whole ones at once.
    // Each check walks the name index to its first entry, however many names begin so.
    std::size_t largura = 1;
    for (const auto &l : letras)
        largura = std::max(largura, l.size());
    QString grafias, contagens;
    for (const auto &l : letras) {
        for (std::size_t i = 0; i < largura; ++i)
            grafias += QChar(l[i < l.size() ? i : 0]);
        contagens += QChar(u'0' + char16_t(l.size()));
    }
    if (m_sqlGrafias.isEmpty()) {
        // The spelling's next letter: one character, so that the prefix stays a key the index
        // can bound its walk with.
        const QString letra =
            QStringLiteral("CAST(SUBSTRING(CAST(:PGRAFIAS AS VARCHAR(%1) CHARACTER SET UTF8) "
                           "FROM G.N * CAST(:PLARGURA AS INTEGER) + K.I FOR 1) AS VARCHAR(1) "
                           "CHARACTER SET UTF8)")
                .arg(kMaxTexto * kMaxGrafias);
        m_sqlGrafias =
            QStringLiteral("WITH RECURSIVE K (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                           "SELECT I + 1 FROM K WHERE I < CAST(:PLARGURA AS INTEGER)), "
                           "G (N, P) AS (SELECT 0, CAST('' AS VARCHAR(%3) CHARACTER SET UTF8) "
                           "FROM RDB$DATABASE UNION ALL SELECT G.N + 1, G.P || %4 FROM G JOIN K ON "
                           "K.I <= CAST(SUBSTRING(CAST(:PCONTAGENS AS VARCHAR(%3)) FROM G.N + 1 FOR 1) "
                           "AS INTEGER) WHERE G.N < CAST(:PTAMANHO AS INTEGER) AND EXISTS (SELECT "
                           "FIRST 1 1 FROM %1 WHERE %2 STARTING WITH G.P || %4 ORDER BY %2)) "
                           "SELECT FIRST %5 P FROM G WHERE N = CAST(:PTAMANHO AS INTEGER)")
                .arg(m_origem.tabela, m_origem.nome)
                .arg(kMaxTexto)
                .arg(letra)
                .arg(kMaxPrefixos + 1);
        m_instrucoes << m_sqlGrafias;
    }
    db::Comando &cmd = m_conexao->leitura(m_sqlGrafias);
    cmd.bind(u"PLARGURA", std::int64_t(largura))
        .bind(u"PGRAFIAS", grafias)
        .bind(u"PCONTAGENS", contagens)
        .bind(u"PTAMANHO", std::int64_t(letras.size()));
    std::vector<QString> r;
    for (const db::Linha &l : cmd.executar())
        r.push_back(l.texto(u"P"));
    // Spellings of one length: code order is the names' order.
    std::sort(r.begin(), r.end());
    return r;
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
    std::vector<std::vector<char16_t>> letras;
    bool variam = false;
    for (const QChar c : m_texto) {
        const auto it = p.constFind(c.unicode());
        if (it == p.cend())
            return; // no name upper-cases to this character
        letras.push_back(*it);
        variam = variam || it->size() > 1;
    }
    const bool longo =
        m_texto.size() > kMaxTexto ||
        std::any_of(letras.begin(), letras.end(), [](const auto &l) { return l.size() > kMaxGrafias; });
    std::vector<QString> prefixos = longo    ? std::vector<QString>(kMaxPrefixos + 1)
                                    : variam ? grafiasExistentes(letras)
                                             : std::vector<QString>{m_texto};
    if (prefixos.size() > kMaxPrefixos) {
        m_modo = Modo::Expressao;
        m_prefixos = {m_texto};
        return;
    }
    m_prefixos = std::move(prefixos);
}

QString PesquisaPorNome::sqlPagina(std::size_t grafias)
{
    const QString ordem = QStringLiteral(" ESCAPE '\\' ORDER BY %1, %2").arg(m_origem.nome, m_origem.codigo);
    QString sql;
    if (grafias == 0) {
        const QString filtro = m_modo == Modo::Prefixo ? QStringLiteral("%1 STARTING WITH :PPREFIXO AND ")
                               : m_modo == Modo::Expressao
                                   ? QStringLiteral("UPPER(%1) STARTING WITH :PPREFIXO AND ")
                                   : QString();
        // The next page skips the rows already read: the walk's own order, where a bound on
        // the name would compare blanks and control characters otherwise than the index.
        // The text's own test is written so that the upper-cased name's index is not gathered
        // beside the walk.
        sql = (QStringLiteral(
                   "SELECT FIRST (:PQUANTOS) SKIP (:PPULAR) %2 AS CODIGO, %1 AS NOME FROM %3 WHERE ") +
               filtro + QStringLiteral("UPPER(%1 || '') LIKE :PPADRAO"))
                  .arg(m_origem.nome, m_origem.codigo, m_origem.tabela) +
              ordem;
    } else {
        // Every spelling's own walk of the name index, as far as the page goes, in one statement,
        // sorted together as the index orders them: the sort would pad with blanks, which come
        // after tabs and control characters, where the index leaves trailing blanks out.
        QStringList ramos;
        for (std::size_t i = 1; i <= grafias; ++i)
            ramos << QStringLiteral("SELECT * FROM (SELECT FIRST (:PTOTAL) %2 AS CODIGO, %1 AS NOME FROM %3 "
                                    "WHERE %1 STARTING WITH :PPREFIXO%4 AND UPPER(%1 || '') LIKE :PPADRAO")
                             .arg(m_origem.nome, m_origem.codigo, m_origem.tabela)
                             .arg(i) +
                         ordem + QStringLiteral(") A%1").arg(i);
        sql = QStringLiteral("SELECT FIRST (:PQUANTOS) SKIP (:PPULAR) U.CODIGO, U.NOME FROM (") +
              ramos.join(QStringLiteral(" UNION ALL ")) +
              QStringLiteral(
                  ") U ORDER BY CAST(TRIM(TRAILING FROM U.NOME) AS VARCHAR(%1) CHARACTER SET OCTETS), "
                  "U.CODIGO")
                  .arg(kMaxTexto * 4);
    }
    if (!m_instrucoes.contains(sql))
        m_instrucoes << sql;
    return sql;
}

bool PesquisaPorNome::lePagina(int quantidade)
{
    if (m_prefixo >= m_prefixos.size())
        return false;
    // One shape per number of spellings, prepared once per connection: names seldom have more
    // than a few (a bound left empty would walk the whole index).
    const std::size_t vagas = m_modo == Modo::Prefixo && m_prefixos.size() > 1 ? m_prefixos.size() : 0;
    db::Comando &pagina = m_conexao->leitura(sqlPagina(vagas));
    pagina.bind(u"PQUANTOS", std::int64_t(quantidade))
        .bind(u"PPULAR", std::int64_t(m_lidasNaBusca))
        .bind(u"PPADRAO", m_padrao);
    if (vagas > 0) {
        pagina.bind(u"PTOTAL", std::int64_t(m_lidasNaBusca + quantidade));
        for (std::size_t i = 0; i < vagas; ++i)
            pagina.bind(QStringLiteral("PPREFIXO%1").arg(i + 1), m_prefixos[i]);
    } else if (m_modo != Modo::Contido) {
        pagina.bind(u"PPREFIXO", m_prefixos.front());
    }
    const db::Resultado r = pagina.executar();
    for (const db::Linha &l : r)
        m_lidas.push_back({l.texto(u"CODIGO"), l.texto(u"NOME"), false});
    m_lidasNaBusca += r.quantidade();
    if (r.quantidade() < quantidade)
        m_prefixo = m_prefixos.size();
    return r.quantidade() > 0;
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
