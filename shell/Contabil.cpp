#include "Contabil.h"

#include "ErroNegocio.h"
#include "Funcoes.h"
#include "Globais.h"

#include <cmath>
#include <stdexcept>

namespace shell {

QString FSomenteDigitosConta(const QString &conta)
{
    QString r;
    for (QChar c : conta)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString FFormataContaMascara(const QString &conta, const QString &mascara)
{
    const QString m = mascara.isEmpty() ? globais().MascaraContas : mascara;
    const QString digitos = FSomenteDigitosConta(conta);
    QString r;
    int i = 0;
    for (QChar c : m) {
        if (c == QLatin1Char('.'))
            r += c;
        else
            r += i < digitos.size() ? digitos[i++] : QLatin1Char('#');
    }
    return r;
}

int FNivelConta(const QString &conta)
{
    // Each "." followed by a digit opens one more level; the first level without digits ends it.
    int nivel = 1;
    for (int i = conta.indexOf(QLatin1Char('.')); i >= 0 && i + 1 < conta.size();
         i = conta.indexOf(QLatin1Char('.'), i + 1)) {
        if (!conta[i + 1].isDigit())
            break;
        ++nivel;
    }
    return nivel;
}

QString FAnoMes(const QString &data)
{
    try {
        return textoParaData(data).toString(QStringLiteral("yyyyMM"));
    } catch (const ErroConversao &) {
        return {};
    }
}

std::int64_t FProximoLancamentoCtb(db::Conexao &conexao)
{
    return conexao.gerador(QStringLiteral("G_NLANCCTB"), 1);
}

Decimal FSaldoContabil(db::Conexao &conexao, const QString &codEmpresaIni, const QString &codEmpresaFim,
                       const QString &data, const QString &contaAnal)
{
    QDate d;
    try {
        d = textoParaData(data);
    } catch (const ErroConversao &) {
        return Decimal(0);
    }
    QString padrao = contaAnal;
    padrao.remove(QStringLiteral("#."));
    padrao.remove(QLatin1Char('#'));
    while (padrao.contains(QStringLiteral("..")))
        padrao.replace(QStringLiteral(".."), QStringLiteral("."));
    padrao.remove(QLatin1Char('%'));
    padrao += QLatin1Char('%');
    return conexao
        .consultar(
            QStringLiteral("EXECUTE PROCEDURE CALC_SALDO_ATUAL_CONTABIL(:PINI, :PFIM, :PCONTA, :PPRIMEIRO, "
                           ":PDIA, :PANOMES)"),
            {{QStringLiteral("PINI"), codEmpresaIni},
             {QStringLiteral("PFIM"), codEmpresaFim},
             {QStringLiteral("PCONTA"), padrao},
             {QStringLiteral("PPRIMEIRO"), QDate(d.year(), d.month(), 1)},
             {QStringLiteral("PDIA"), d},
             {QStringLiteral("PANOMES"), d.toString(QStringLiteral("yyyyMM"))}})
        .primeira()
        .decimal(u"SALDOATUAL");
}

Decimal FSaldoContabilAnterior(db::Conexao &conexao, const QString &codEmpresaIni,
                               const QString &codEmpresaFim, const QString &data, const QString &contaAnal)
{
    QDate d;
    try {
        d = textoParaData(data);
    } catch (const ErroConversao &) {
        return Decimal(0);
    }
    return FSaldoContabil(conexao, codEmpresaIni, codEmpresaFim,
                          d.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")), contaAnal);
}

namespace {

// Recursive descent over the formula text: expressao := termo (("+"|"-") termo)*;
// termo := potencia (("*"|"/") potencia)*; potencia := unario ("^" potencia)?;
// unario := "-" unario | "+" unario | primario; primario := numero | nome | "(" expressao ")".
class Avaliador
{
public:
    Avaliador(const QString &texto, const IdentificadorFormula &id) : s(texto), ident(id) {}

    Decimal avalia()
    {
        const Decimal v = expressao();
        espacos();
        if (pos < s.size())
            throw std::runtime_error(
                QStringLiteral("\"%1\" inesperado na posição %2").arg(s[pos]).arg(pos + 1).toStdString());
        return v;
    }

private:
    void espacos()
    {
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
    }
    bool aceita(QChar c)
    {
        espacos();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    Decimal expressao()
    {
        Decimal v = termo();
        for (;;) {
            if (aceita(QLatin1Char('+')))
                v += termo();
            else if (aceita(QLatin1Char('-')))
                v -= termo();
            else
                return v;
        }
    }
    Decimal termo()
    {
        Decimal v = potencia();
        for (;;) {
            if (aceita(QLatin1Char('*'))) {
                v = (v * potencia()).arredondado(Decimal::EscalaMaxima);
            } else if (aceita(QLatin1Char('/'))) {
                const Decimal d = potencia();
                if (d.zero())
                    throw std::runtime_error("divisão por zero");
                v /= d;
            } else {
                return v;
            }
        }
    }
    Decimal potencia()
    {
        const Decimal base = unario();
        if (aceita(QLatin1Char('^'))) {
            const double r = std::pow(base.paraDouble(), potencia().paraDouble());
            if (!std::isfinite(r))
                throw std::runtime_error("potência fora do intervalo");
            return Decimal::doDouble(r);
        }
        return base;
    }
    Decimal unario()
    {
        if (aceita(QLatin1Char('-')))
            return -unario();
        if (aceita(QLatin1Char('+')))
            return unario();
        return primario();
    }
    Decimal primario()
    {
        espacos();
        if (pos >= s.size())
            throw std::runtime_error("expressão incompleta");
        if (aceita(QLatin1Char('('))) {
            const Decimal v = expressao();
            if (!aceita(QLatin1Char(')')))
                throw std::runtime_error("\")\" esperado");
            return v;
        }
        const int inicio = pos;
        if (s[pos].isDigit() || s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char(',')) {
            while (pos < s.size() &&
                   (s[pos].isDigit() || s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char(',')))
                ++pos;
            const std::optional<Decimal> n = Decimal::deTexto(s.mid(inicio, pos - inicio));
            if (!n)
                throw std::runtime_error(("número inválido: " + s.mid(inicio, pos - inicio)).toStdString());
            return *n;
        }
        if (s[pos].isLetter() || s[pos] == QLatin1Char('_')) {
            while (pos < s.size() && (s[pos].isLetterOrNumber() || s[pos] == QLatin1Char('_')))
                ++pos;
            const QString nome = s.mid(inicio, pos - inicio);
            const std::optional<Decimal> v = ident ? ident(nome) : std::nullopt;
            if (!v)
                throw std::runtime_error(("identificador desconhecido: " + nome).toStdString());
            return *v;
        }
        throw std::runtime_error(
            QStringLiteral("\"%1\" inesperado na posição %2").arg(s[pos]).arg(pos + 1).toStdString());
    }

    const QString &s;
    const IdentificadorFormula &ident;
    int pos = 0;
};

} // namespace

QString FCalculaFormula(const QString &formula, const IdentificadorFormula &identificador)
{
    try {
        return Avaliador(formula, identificador)
            .avalia()
            .normalizado()
            .texto()
            .replace(QLatin1Char('.'), QLatin1Char(','));
    } catch (const std::exception &e) {
        throw ErroNegocio(QStringLiteral("A Fórmula \"") + formula +
                          QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r") +
                          QString::fromStdString(e.what()));
    }
}

} // namespace shell
