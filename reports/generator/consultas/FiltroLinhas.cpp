#include "reports/generator/consultas/FiltroLinhas.h"

#include "reports/generator/consultas/Filtros.h"

#include <QLocale>

#include <vector>

namespace relatorios::consultas {

namespace {

enum class Op
{
    Igual,
    Diferente,
    Menor,
    Maior,
    MenorIgual,
    MaiorIgual
};

struct Literal
{
    enum Tipo
    {
        Texto,
        Numero,
        Data
    } tipo = Texto;
    QString texto; // as written (unquoted for texts)
    double numero = 0;
    QDate data;
};

struct Token
{
    enum Tipo
    {
        Fim,
        Nome,
        Texto,
        Numero,
        Data,
        Operador,
        Abre,
        Fecha
    } tipo = Fim;
    QString texto;
};

bool casaCuringa(QStringView texto, QStringView padrao)
{
    // Iterative match of "*" against any run, backtracking to the last star.
    qsizetype t = 0, p = 0, estrela = -1, marca = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == QLatin1Char('*')) {
            estrela = p++;
            marca = t;
        } else if (p < padrao.size() && padrao[p] == texto[t]) {
            ++p;
            ++t;
        } else if (estrela >= 0) {
            p = estrela + 1;
            t = ++marca;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == QLatin1Char('*'))
        ++p;
    return p == padrao.size();
}

template <typename T> bool compara(const T &a, const T &b, Op op)
{
    switch (op) {
    case Op::Igual:
        return a == b;
    case Op::Diferente:
        return a != b;
    case Op::Menor:
        return a < b;
    case Op::Maior:
        return b < a;
    case Op::MenorIgual:
        return !(b < a);
    case Op::MaiorIgual:
        return !(a < b);
    }
    return false;
}

QDate lerData(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("M/d/yyyy"));
}

} // namespace

struct FiltroLinhas::No
{
    enum Tipo
    {
        E,
        Ou,
        Nao,
        Compara,
        Nulo
    } tipo = Compara;
    std::unique_ptr<No> a, b;
    QString campo;
    Op op = Op::Igual;
    Literal valor;
    bool negado = false; // "is not Null"

    bool avalia(const std::function<std::optional<db::Valor>(const QString &)> &campoDe) const
    {
        switch (tipo) {
        case E:
            return a->avalia(campoDe) && b->avalia(campoDe);
        case Ou:
            return a->avalia(campoDe) || b->avalia(campoDe);
        case Nao:
            return !a->avalia(campoDe);
        default:
            break;
        }
        const std::optional<db::Valor> v = campoDe(campo);
        if (!v)
            throw ErroDefinicao(QStringLiteral("Campo não encontrado no filtro: %1").arg(campo));
        if (tipo == Nulo)
            return db::ehNulo(*v) != negado;
        if (db::ehNulo(*v))
            return false;
        if (std::holds_alternative<std::int64_t>(*v) || std::holds_alternative<double>(*v) ||
            std::holds_alternative<Decimal>(*v) || std::holds_alternative<bool>(*v)) {
            double n = valor.numero;
            if (valor.tipo != Literal::Numero) {
                bool ok = false;
                n = QLocale::c().toDouble(valor.texto.trimmed(), &ok);
                if (!ok)
                    return false;
            }
            const double campoN =
                std::holds_alternative<bool>(*v) ? (std::get<bool>(*v) ? 1 : 0) : db::paraReal(*v);
            return compara(campoN, n, op);
        }
        if (std::holds_alternative<QDate>(*v) || std::holds_alternative<QDateTime>(*v)) {
            const QDate d = valor.tipo == Literal::Data ? valor.data : lerData(valor.texto);
            if (!d.isValid())
                return false;
            if (const auto *dh = std::get_if<QDateTime>(&*v))
                return compara(*dh, d.startOfDay(dh->timeSpec()), op);
            return compara(std::get<QDate>(*v), d, op);
        }
        const QString texto =
            std::holds_alternative<QTime>(*v) ? FValorEmFiltro(*v, false) : db::paraTexto(*v);
        if ((op == Op::Igual || op == Op::Diferente) && valor.tipo == Literal::Texto &&
            valor.texto.contains(QLatin1Char('*')))
            return casaCuringa(texto, valor.texto) == (op == Op::Igual);
        return compara(texto, valor.texto, op);
    }
};

namespace {

class Leitor
{
public:
    explicit Leitor(const QString &texto) : m_texto(texto) { avanca(); }

    std::unique_ptr<FiltroLinhas::No> expressao(int profundidade = 0)
    {
        if (profundidade > 200)
            erro(QStringLiteral("parênteses demais"));
        auto esquerda = termo(profundidade);
        while (palavra("or")) {
            avanca();
            auto no = std::make_unique<FiltroLinhas::No>();
            no->tipo = FiltroLinhas::No::Ou;
            no->a = std::move(esquerda);
            no->b = termo(profundidade);
            esquerda = std::move(no);
        }
        return esquerda;
    }

    bool noFim() const { return m_atual.tipo == Token::Fim; }
    [[noreturn]] void erro(const QString &motivo) const
    {
        throw ErroDefinicao(QStringLiteral("Filtro inválido (%1): %2").arg(m_texto, motivo));
    }

private:
    std::unique_ptr<FiltroLinhas::No> termo(int profundidade)
    {
        auto esquerda = unario(profundidade);
        while (palavra("and")) {
            avanca();
            auto no = std::make_unique<FiltroLinhas::No>();
            no->tipo = FiltroLinhas::No::E;
            no->a = std::move(esquerda);
            no->b = unario(profundidade);
            esquerda = std::move(no);
        }
        return esquerda;
    }

    std::unique_ptr<FiltroLinhas::No> unario(int profundidade)
    {
        if (palavra("not")) {
            if (profundidade > 200)
                erro(QStringLiteral("negações demais"));
            avanca();
            auto no = std::make_unique<FiltroLinhas::No>();
            no->tipo = FiltroLinhas::No::Nao;
            no->a = unario(profundidade + 1);
            return no;
        }
        if (m_atual.tipo == Token::Abre) {
            avanca();
            auto dentro = expressao(profundidade + 1);
            if (m_atual.tipo != Token::Fecha)
                erro(QStringLiteral("falta \")\""));
            avanca();
            return dentro;
        }
        if (m_atual.tipo != Token::Nome)
            erro(QStringLiteral("esperava um campo"));
        auto no = std::make_unique<FiltroLinhas::No>();
        no->campo = m_atual.texto;
        avanca();
        if (palavra("is")) {
            avanca();
            no->tipo = FiltroLinhas::No::Nulo;
            if (palavra("not")) {
                no->negado = true;
                avanca();
            }
            if (!palavra("null"))
                erro(QStringLiteral("esperava Null"));
            avanca();
            return no;
        }
        if (m_atual.tipo != Token::Operador)
            erro(QStringLiteral("esperava uma comparação depois de %1").arg(no->campo));
        static const std::pair<const char *, Op> ops[] = {{"=", Op::Igual},       {"<>", Op::Diferente},
                                                          {"<", Op::Menor},       {">", Op::Maior},
                                                          {"<=", Op::MenorIgual}, {">=", Op::MaiorIgual}};
        for (const auto &[texto, op] : ops)
            if (m_atual.texto == QLatin1String(texto))
                no->op = op;
        avanca();
        switch (m_atual.tipo) {
        case Token::Texto:
            no->valor.tipo = Literal::Texto;
            break;
        case Token::Numero:
            no->valor.tipo = Literal::Numero;
            no->valor.numero = QLocale::c().toDouble(m_atual.texto);
            break;
        case Token::Data:
            no->valor.tipo = Literal::Data;
            no->valor.data = lerData(m_atual.texto);
            if (!no->valor.data.isValid())
                erro(QStringLiteral("data inválida %1").arg(m_atual.texto));
            break;
        default:
            erro(QStringLiteral("esperava um valor depois de %1").arg(no->campo));
        }
        no->valor.texto = m_atual.texto;
        avanca();
        return no;
    }

    bool palavra(const char *p) const
    {
        return m_atual.tipo == Token::Nome &&
               m_atual.texto.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    }

    void avanca()
    {
        const QString &t = m_texto;
        while (m_pos < t.size() && t[m_pos].isSpace())
            ++m_pos;
        m_atual = {};
        if (m_pos >= t.size())
            return;
        const QChar c = t[m_pos];
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            m_atual.tipo = c == QLatin1Char('(') ? Token::Abre : Token::Fecha;
            ++m_pos;
            return;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            ++m_pos;
            for (;;) {
                if (m_pos >= t.size())
                    erro(QStringLiteral("texto sem aspas de fechamento"));
                if (t[m_pos] == c) {
                    if (m_pos + 1 < t.size() && t[m_pos + 1] == c) {
                        m_atual.texto += c;
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                m_atual.texto += t[m_pos++];
            }
            m_atual.tipo = Token::Texto;
            return;
        }
        if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            m_atual.tipo = Token::Operador;
            m_atual.texto = c;
            ++m_pos;
            if (m_pos < t.size() && c != QLatin1Char('=') &&
                (t[m_pos] == QLatin1Char('=') || (c == QLatin1Char('<') && t[m_pos] == QLatin1Char('>'))))
                m_atual.texto += t[m_pos++];
            return;
        }
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && m_pos + 1 < t.size() &&
                            t[m_pos + 1].isDigit())) {
            const qsizetype inicio = m_pos++;
            while (m_pos < t.size() && (t[m_pos].isDigit() || t[m_pos] == QLatin1Char('.') ||
                                        t[m_pos] == QLatin1Char('/') || t[m_pos] == QLatin1Char(':')))
                ++m_pos;
            m_atual.texto = t.mid(inicio, m_pos - inicio);
            if (m_atual.texto.contains(QLatin1Char('/')))
                m_atual.tipo = Token::Data;
            else if (m_atual.texto.contains(QLatin1Char(':')))
                m_atual.tipo = Token::Texto; // a time, compared as hh:mm
            else {
                bool ok = false;
                (void)QLocale::c().toDouble(m_atual.texto, &ok);
                if (!ok)
                    erro(QStringLiteral("número inválido %1").arg(m_atual.texto));
                m_atual.tipo = Token::Numero;
            }
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype inicio = m_pos++;
            while (m_pos < t.size() && (t[m_pos].isLetterOrNumber() || t[m_pos] == QLatin1Char('_') ||
                                        t[m_pos] == QLatin1Char('$') || t[m_pos] == QLatin1Char('.')))
                ++m_pos;
            m_atual.tipo = Token::Nome;
            m_atual.texto = t.mid(inicio, m_pos - inicio);
            return;
        }
        erro(QStringLiteral("caractere inesperado %1").arg(c));
    }

    QString m_texto;
    qsizetype m_pos = 0;
    Token m_atual;
};

} // namespace

FiltroLinhas::FiltroLinhas(const QString &texto) : m_texto(texto)
{
    if (texto.trimmed().isEmpty())
        return;
    Leitor leitor(texto);
    m_raiz = leitor.expressao();
    if (!leitor.noFim())
        leitor.erro(QStringLiteral("texto a mais no fim"));
}

FiltroLinhas::~FiltroLinhas() = default;
FiltroLinhas::FiltroLinhas(FiltroLinhas &&) noexcept = default;
FiltroLinhas &FiltroLinhas::operator=(FiltroLinhas &&) noexcept = default;

bool FiltroLinhas::vazio() const
{
    return !m_raiz;
}

bool FiltroLinhas::aceita(const std::function<std::optional<db::Valor>(const QString &)> &campo) const
{
    return !m_raiz || m_raiz->avalia(campo);
}

bool FiltroLinhas::aceita(const db::Linha &linha) const
{
    return aceita([&](const QString &nome) -> std::optional<db::Valor> {
        if (!linha.temColuna(nome))
            return std::nullopt;
        return linha.valor(nome);
    });
}

} // namespace relatorios::consultas
