// The functions called by name: SE, the casts, the mathematical and the text functions.
#include "reports/generator/expr/Expressao.h"

#include "reports/generator/expr/Internos.h"

#include <cmath>

namespace relatorios::expr {

using namespace internos;

namespace {

// SE(condition, value1, value2): every reading is the chosen branch's.
class TConditional : public TFunction
{
public:
    explicit TConditional(PParametros p) : TFunction(std::move(p)) {}
    QString FComoTexto() override { return ramo()->FComoTexto(); }
    double FComoDataHora() override { return ramo()->FComoDataHora(); }
    double FComoReal() override { return ramo()->FComoReal(); }
    std::int32_t FComoInteiro() override { return ramo()->FComoInteiro(); }
    bool FComoLogico() override { return ramo()->FComoLogico(); }
    int FTipoExpressao() override { return ramo()->FTipoExpressao(); }
    bool FNulo() override { return ramo()->FNulo(); }

private:
    // The tree does not change once built, so the branch is chosen once: a condition holding SEs
    // in its comparisons would otherwise be read again at every level, twice per level.
    TExpression *ramo()
    {
        if (m_ramo)
            return m_ramo;
        if (FQtdeParametros() != 3 || FParametro(0)->FTipoExpressao() != tLogico)
            erro(QStringLiteral("Parâmetros inválidos para o 'Se'"));
        m_ramo = FParametro(0)->FComoLogico() ? FParametro(1) : FParametro(2);
        return m_ramo;
    }
    TExpression *m_ramo = nullptr;
};

const char *const kCasts[] = {"TEXTO", "DATA", "REAL", "INTEIRO", "LOGICO"};

class TTypeCast : public TFunction
{
public:
    TTypeCast(int alvo, PParametros p) : TFunction(std::move(p)), m_alvo(alvo)
    {
        // Written without an argument there is nothing to read: refused while building.
        if (FQtdeParametros() < 1)
            erro(
                QStringLiteral("A função %1 precisa de um parâmetro").arg(QString::fromLatin1(kCasts[alvo])));
        m_nulo = x()->FNulo();
    }
    int FTipoExpressao() override { return m_alvo; }

    QString FComoTexto() override
    {
        if (FNulo())
            return {};
        switch (m_alvo) {
        case tTexto:
            return x()->FComoTexto();
        case tDataHora:
            return FTextoDataHora(x()->FComoDataHora());
        case tLogico:
            return FComoLogico() ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
        default:
            return FTextoNumero(leReal());
        }
    }
    double FComoDataHora() override { return x()->FComoDataHora(); }
    double FComoReal() override
    {
        if (m_alvo == tDataHora)
            return FNulo() ? 0 : x()->FComoDataHora();
        return leReal();
    }
    std::int32_t FComoInteiro() override
    {
        if (m_alvo == tDataHora)
            return FNulo() ? 0 : paraInteiro(std::trunc(x()->FComoDataHora()));
        if (FNulo())
            return 0;
        if (x()->FTipoExpressao() == tTexto)
            return textoParaInteiro(x()->FComoTexto());
        return x()->FComoInteiro();
    }
    bool FComoLogico() override
    {
        const int tipo = x()->FTipoExpressao();
        if (tipo == tTexto) {
            const QString t = x()->FComoTexto();
            return !t.isEmpty() && (t[0] == u'S' || t[0] == u'T' || t[0] == u'V');
        }
        if (tipo == tReal || tipo == tInteiro)
            return x()->FComoReal() > 0;
        return x()->FComoLogico();
    }

private:
    TExpression *x() const { return FParametro(0); }
    double leReal()
    {
        if (FNulo())
            return 0;
        if (x()->FTipoExpressao() == tTexto)
            return textoParaReal(x()->FComoTexto());
        return x()->FComoReal();
    }
    int m_alvo;
};

enum Matematica
{
    mTrunca,
    mArredonda,
    mAbs,
    mArctan,
    mCos,
    mExp,
    mFrac,
    mInt,
    mLn,
    mPi,
    mSen,
    mQuadrado,
    mRaiz,
    mEleva,
    mJuros
};
const char *const kMatematicas[] = {"TRUNCA", "ARREDONDA", "ABS", "ARCTAN",   "COS",  "EXP",   "FRAC", "INT",
                                    "LN",     "PI",        "SEN", "QUADRADO", "RAIZ", "ELEVA", "JUROS"};

class TMathExpression : public TFunction
{
public:
    TMathExpression(int codigo, PParametros p) : TFunction(std::move(p)), m_codigo(codigo) {}
    int FTipoExpressao() override { return m_codigo == mTrunca || m_codigo == mArredonda ? tInteiro : tReal; }
    bool FNulo() override
    {
        PValida();
        switch (m_codigo) {
        case mPi:
            return false;
        case mEleva:
            return FParametro(0)->FNulo() || FParametro(1)->FNulo();
        case mJuros:
            for (int i = 0; i < 5; ++i)
                if (FParametro(i)->FNulo())
                    return true;
            return false;
        default:
            return FParametro(0)->FNulo();
        }
    }
    QString FComoTexto() override
    {
        PValida();
        return TFunction::FComoTexto();
    }
    double FComoDataHora() override
    {
        PValida();
        return TFunction::FComoDataHora();
    }
    std::int32_t FComoInteiro() override
    {
        PValida();
        switch (m_codigo) {
        case mTrunca:
            return paraInteiro(std::trunc(FParametro(0)->FComoReal()));
        case mArredonda:
            return paraInteiro(std::nearbyint(FParametro(0)->FComoReal()));
        case mAbs: {
            const std::int32_t v = FParametro(0)->FComoInteiro();
            return v < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : v;
        }
        default:
            return TFunction::FComoInteiro();
        }
    }
    bool FComoLogico() override
    {
        PValida();
        return TFunction::FComoLogico();
    }
    double FComoReal() override
    {
        PValida();
        const auto x = [this] { return FParametro(0)->FComoReal(); };
        switch (m_codigo) {
        case mTrunca:
        case mArredonda:
            return FComoInteiro();
        case mAbs:
            return std::fabs(x());
        case mArctan:
            return std::atan(x());
        case mCos: {
            const double v = x();
            return std::fabs(v) >= 9223372036854775808.0 ? 0 : finito(std::cos(v));
        }
        case mExp:
            return finito(std::exp(x()));
        case mFrac: {
            const double v = finito(x());
            return v - std::trunc(v);
        }
        case mInt:
            return std::trunc(x());
        case mLn: {
            const double v = x();
            if (!(v > 0))
                erro(QStringLiteral("Logaritmo de número menor ou igual a zero"));
            return finito(std::log(v));
        }
        case mPi:
            return 3.141592653589793;
        case mSen: {
            const double v = x();
            return std::fabs(v) >= 9223372036854775808.0 ? 0 : finito(std::sin(v));
        }
        case mQuadrado:
            return finito(x() * x());
        case mRaiz: {
            const double v = x();
            if (v < 0)
                erro(QStringLiteral("Raiz quadrada de número negativo"));
            return finito(std::sqrt(v));
        }
        case mEleva: {
            const double base = FParametro(0)->FComoReal(), expoente = FParametro(1)->FComoReal();
            if (!(base > 0))
                erro(QStringLiteral("Potência de base menor ou igual a zero"));
            return finito(std::pow(base, expoente));
        }
        default:
            return juros();
        }
    }

private:
    QString nome() const { return QString::fromLatin1(kMatematicas[m_codigo]); }
    void confereTipo(int i, int esperado, bool numerado)
    {
        const int tipo = FParametro(i)->FTipoExpressao();
        const bool ok = esperado == tLogico ? tipo == tLogico : tipo != tTexto;
        if (ok)
            return;
        static const char *const porPosicao[] = {
            "Tipo do parâmetro 1 de %1 é inválido:\rEsperado %2, encontrado %3",
            "Tipo do parâmetro 2 de %1 é inválido:\rEsperado %2, encontrado %3",
            "Tipo do parâmetro 3 de %1 é inválido:\rEsperado %2, encontrado %3",
            "Tipo do parâmetro 4 de %1 é inválido:\rEsperado %2, encontrado %3",
            "Tipo do parâmetro 5 de %1 é inválido:\rEsperado %2, encontrado %3"};
        if (numerado)
            erro(QString::fromUtf8(porPosicao[i]).arg(nome(), FNomeTipo(esperado), FNomeTipo(tipo)));
        erro(QStringLiteral("Tipo de parâmetro inválido para %1:\rEsperado %2, encontrado %3")
                 .arg(nome(), FNomeTipo(esperado), FNomeTipo(tipo)));
    }
    void PValida()
    {
        const int n = FQtdeParametros();
        switch (m_codigo) {
        case mPi:
            return;
        case mEleva:
            if (n != 2)
                erro(QStringLiteral(
                         "Número de parâmetros inválido para %1:\rEsta função utiliza dois parâmetros, "
                         "mas foram informado(s) %2")
                         .arg(nome())
                         .arg(n));
            confereTipo(0, tReal, true);
            confereTipo(1, tReal, true);
            return;
        case mJuros:
            if (n != 5)
                erro(QStringLiteral(
                         "Número de parâmetros inválido para %1:\rEsta função utiliza cinco parâmetros, "
                         "mas foram informado(s) %2")
                         .arg(nome())
                         .arg(n));
            confereTipo(0, tReal, true);
            confereTipo(1, tReal, true);
            confereTipo(2, tDataHora, true);
            confereTipo(3, tDataHora, true);
            confereTipo(4, tLogico, true);
            return;
        default:
            if (n != 1)
                erro(QStringLiteral(
                         "Número de parâmetros inválido para %1:\rEsta função só utiliza um parâmetro.")
                         .arg(nome()));
            confereTipo(0, tReal, false);
        }
    }
    double juros()
    {
        const double valor = FParametro(0)->FComoReal(), taxa = FParametro(1)->FComoReal();
        const double data1 = FParametro(2)->FComoReal(), data2 = FParametro(3)->FComoReal();
        if (data2 >= data1)
            return 0;
        const double dias = data1 - data2;
        if (FParametro(4)->FComoLogico())
            return finito(valor * (std::pow(std::pow(1 + taxa / 100, 1.0 / 30), dias) - 1));
        return finito(valor * taxa / 30 / 100 * dias);
    }
    int m_codigo;
};

enum Texto
{
    sMaiusc,
    sMinusc,
    sCopia,
    sPos,
    sTamanho
};
const char *const kTextos[] = {"MAIUSC", "MINUSC", "COPIA", "POS", "TAMANHO"};

class TStringExpression : public TFunction
{
public:
    TStringExpression(int codigo, PParametros p) : TFunction(std::move(p)), m_codigo(codigo) {}
    int FTipoExpressao() override { return m_codigo == sPos || m_codigo == sTamanho ? tInteiro : tTexto; }
    bool FNulo() override
    {
        // Without arguments there is no first one to follow: the check refuses.
        if (FQtdeParametros() == 0)
            PValida();
        return FParametro(0)->FNulo();
    }
    QString FComoTexto() override
    {
        PValida();
        const auto t = [this](int i) { return FParametro(i)->FComoTexto(); };
        switch (m_codigo) {
        case sMaiusc:
            return ascii(t(0), true);
        case sMinusc:
            return ascii(t(0), false);
        case sCopia: {
            const QString s = t(0);
            const qint64 inicio = std::max<qint64>(FParametro(1)->FComoInteiro(), 1);
            const qint64 qtde = FParametro(2)->FComoInteiro();
            if (qtde <= 0 || inicio > s.size())
                return {};
            return s.mid(inicio - 1, qtde);
        }
        default:
            return QString::number(FComoInteiro());
        }
    }
    double FComoDataHora() override
    {
        PValida();
        return TFunction::FComoDataHora();
    }
    double FComoReal() override
    {
        PValida();
        return TFunction::FComoReal();
    }
    std::int32_t FComoInteiro() override
    {
        PValida();
        if (m_codigo == sPos)
            return static_cast<std::int32_t>(
                FParametro(1)->FComoTexto().indexOf(FParametro(0)->FComoTexto()) + 1);
        if (m_codigo == sTamanho)
            return static_cast<std::int32_t>(FParametro(0)->FComoTexto().size());
        return TFunction::FComoInteiro();
    }
    bool FComoLogico() override
    {
        PValida();
        return TFunction::FComoLogico();
    }

private:
    static QString ascii(QString t, bool maiusculas)
    {
        for (QChar &c : t) {
            if (maiusculas && c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 32);
            else if (!maiusculas && c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        }
        return t;
    }
    void PValida()
    {
        const int n = FQtdeParametros();
        bool ok = n == (m_codigo == sCopia ? 3 : m_codigo == sPos ? 2 : 1);
        if (ok && m_codigo == sCopia)
            ok = FParametro(1)->FTipoExpressao() >= tInteiro && FParametro(2)->FTipoExpressao() >= tInteiro;
        if (!ok)
            erro(QStringLiteral("Parâmetro inválido para %1").arg(QString::fromLatin1(kTextos[m_codigo])));
    }
    int m_codigo;
};

template <std::size_t N> int indice(const char *const (&nomes)[N], const QString &nome)
{
    for (std::size_t i = 0; i < N; ++i)
        if (nome == QLatin1String(nomes[i]))
            return static_cast<int>(i);
    return -1;
}

} // namespace

PExpressao FFuncaoPadrao(const QString &nome, PParametros &argumentos)
{
    if (nome == u"SE")
        return std::make_unique<TConditional>(std::move(argumentos));
    if (const int i = indice(kCasts, nome); i >= 0)
        return std::make_unique<TTypeCast>(i, std::move(argumentos));
    if (const int i = indice(kMatematicas, nome); i >= 0)
        return std::make_unique<TMathExpression>(i, std::move(argumentos));
    if (const int i = indice(kTextos, nome); i >= 0)
        return std::make_unique<TStringExpression>(i, std::move(argumentos));
    return nullptr;
}

} // namespace relatorios::expr
