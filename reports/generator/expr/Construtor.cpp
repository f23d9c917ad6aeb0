// The builder: one left-to-right pass over the text, four left-associative levels, names offered
// to the keywords, the built-in functions, the user functions and the caller's resolver in turn.
#include "reports/generator/expr/Expressao.h"

#include "reports/generator/expr/Internos.h"

#include <cmath>

namespace relatorios::expr {

using namespace internos;

namespace {

// Deeper trees are refused: reading and freeing them recurse once per level.
constexpr int kAlturaMaxima = 256;
// User functions calling user functions (or themselves) stop here.
constexpr int kChamadasMaximas = 16;
constexpr int kTamanhoNomeFuncao = 16;

bool letra(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool hexa(QChar c)
{
    return digito(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
QString maiusculas(QString t)
{
    for (QChar &c : t)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return t;
}

// A body's reference to an argument of the call: read through, not owned.
class TReferencia : public TExpression
{
public:
    explicit TReferencia(TExpression *alvo) : m_alvo(alvo) { m_altura = alvo->FAltura(); }
    QString FComoTexto() override { return m_alvo->FComoTexto(); }
    double FComoDataHora() override { return m_alvo->FComoDataHora(); }
    double FComoReal() override { return m_alvo->FComoReal(); }
    std::int32_t FComoInteiro() override { return m_alvo->FComoInteiro(); }
    bool FComoLogico() override { return m_alvo->FComoLogico(); }
    int FTipoExpressao() override { return m_alvo->FTipoExpressao(); }
    bool FNulo() override { return m_alvo->FNulo(); }
    void PDefineNulo(bool valor) override { m_alvo->PDefineNulo(valor); }

private:
    TExpression *m_alvo;
};

int tipoDaLetra(QChar c)
{
    switch (c.unicode()) {
    case 'B':
        return tLogico;
    case 'D':
        return tDataHora;
    case 'F':
        return tReal;
    case 'I':
        return tInteiro;
    default:
        return tTexto;
    }
}

PExpressao criaExpressao(const QString &texto, const IFuncoesUsuario *funcoes,
                         const TFuncaoIdentificador &identificador, int chamadas);

class TUserExpression : public TFunction
{
public:
    TUserExpression(QString nome, PParametros p, QString tipoParam, const QString &formula,
                    const IFuncoesUsuario *funcoes, const TFuncaoIdentificador &identificador, int chamadas)
        : TFunction(std::move(p)), m_nome(std::move(nome)), m_tipoParam(std::move(tipoParam))
    {
        try {
            PValidaParametros();
            if (chamadas >= kChamadasMaximas)
                erro(QStringLiteral("Chamadas de funções encadeadas demais (a função chama a si mesma?)"));
            const TFuncaoIdentificador resolveParametro = [this, &identificador](const QString &n,
                                                                                 PParametros &args) {
                return FResolveParametro(n, args, identificador);
            };
            m_corpo = criaExpressao(formula, funcoes, resolveParametro, chamadas + 1);
        } catch (const EExpression &e) {
            erro(QStringLiteral("Erro ao interpretar a função %1:\r%2").arg(m_nome, e.mensagem()));
        }
        m_altura = std::max(m_altura, m_corpo->FAltura() + 1);
    }
    QString FComoTexto() override { return corpo()->FComoTexto(); }
    double FComoDataHora() override { return corpo()->FComoDataHora(); }
    double FComoReal() override { return corpo()->FComoReal(); }
    std::int32_t FComoInteiro() override { return corpo()->FComoInteiro(); }
    bool FComoLogico() override { return corpo()->FComoLogico(); }
    int FTipoExpressao() override { return corpo()->FTipoExpressao(); }
    bool FNulo() override { return corpo()->FNulo(); }

private:
    TExpression *corpo()
    {
        PValidaParametros();
        return m_corpo.get();
    }
    void PValidaParametros()
    {
        const int n = FQtdeParametros();
        if (m_tipoParam.size() != n)
            erro(QStringLiteral("Número de parâmetros inválido para a função %1:\rEssa função utiliza %2 "
                                "parâmetros, mas foram informado(s) %3.")
                     .arg(m_nome)
                     .arg(m_tipoParam.size())
                     .arg(n));
        for (int i = 0; i < n; ++i) {
            const int esperado = tipoDaLetra(m_tipoParam[i]), achado = FParametro(i)->FTipoExpressao();
            if (!FPodeLerComo(achado, esperado))
                erro(QStringLiteral("Parâmetro nº %1 inválido para a função %2:\rEsperado %3, encontrado %4")
                         .arg(QString::number(i + 1), m_nome, FNomeTipo(esperado), FNomeTipo(achado)));
        }
    }
    PExpressao FResolveParametro(const QString &nome, PParametros &args, const TFuncaoIdentificador &externo)
    {
        if (nome.size() > 5 && nome.startsWith(u"PARAM") && FSomenteDigitos(nome.mid(5))) {
            bool ok = false;
            const int n = nome.mid(5).toInt(&ok);
            if (ok && n >= 1 && n <= FQtdeParametros())
                return std::make_unique<TReferencia>(FParametro(n - 1));
        }
        return externo ? externo(nome, args) : nullptr;
    }

    QString m_nome, m_tipoParam;
    PExpressao m_corpo;
};

PExpressao FFuncaoUsuario(const QString &nome, const IFuncoesUsuario &funcoes, PParametros &argumentos,
                          const TFuncaoIdentificador &identificador, int chamadas)
{
    if (nome.size() > kTamanhoNomeFuncao)
        return nullptr;
    const std::optional<FuncaoUsuario> f = funcoes.FLocaliza(nome);
    if (!f)
        return nullptr;
    const qsizetype letras = f->tipoParam.size();
    if (argumentos && argumentos->FQtde() != letras)
        erro(QStringLiteral(
                 "Número de parâmetros inválido para a função %1:\rEsta função utiliza %2 parâmetros, "
                 "mas foram informado(s) %3")
                 .arg(nome)
                 .arg(letras)
                 .arg(argumentos->FQtde()));
    if (!argumentos && letras != 0)
        erro(QStringLiteral(
                 "Número de parâmetros inválido para a função %1:\rEsta função utiliza %2 parâmetros, "
                 "mas não foi informado nenhum.")
                 .arg(nome)
                 .arg(letras));
    return std::make_unique<TUserExpression>(nome, std::move(argumentos), f->tipoParam, f->formula, &funcoes,
                                             identificador, chamadas);
}

struct Simbolo
{
    int op = -1;
    qsizetype tamanho = 0;
};

} // namespace

class Construtor
{
public:
    Construtor(const QString &texto, const IFuncoesUsuario *funcoes,
               const TFuncaoIdentificador &identificador, int chamadas)
        : m_t(texto), m_funcoes(funcoes), m_identificador(identificador), m_chamadas(chamadas)
    {
    }

    PExpressao inteira()
    {
        PExpressao e = expressao();
        pulaBrancos();
        if (m_p < m_t.size())
            erro(QStringLiteral("%1 não é adequado.").arg(m_t[m_p]));
        return e;
    }

private:
    void pulaBrancos()
    {
        while (m_p < m_t.size() && m_t[m_p].unicode() <= 32)
            ++m_p;
    }

    // The operator at the current position, without taking it.
    Simbolo operador()
    {
        pulaBrancos();
        if (m_p >= m_t.size())
            return {};
        const QChar c = m_t[m_p];
        const QChar d = m_p + 1 < m_t.size() ? m_t[m_p + 1] : QChar();
        switch (c.unicode()) {
        case '^':
            return {opExp, 1};
        case '*':
            return {opMult, 1};
        case '/':
            return {opDiv, 1};
        case '+':
            return {opMais, 1};
        case '-':
            return {opMenos, 1};
        case '=':
            return {opIgual, 1};
        case '<':
            if (d == u'=')
                return {opMenorIgual, 2};
            if (d == u'>')
                return {opDiferente, 2};
            return {opMenor, 1};
        case '>':
            if (d == u'=')
                return {opMaiorIgual, 2};
            return {opMaior, 1};
        default:
            break;
        }
        if (!letra(c) && c != u'_')
            return {};
        qsizetype fim = m_p;
        while (fim < m_t.size() && (letra(m_t[fim]) || digito(m_t[fim]) || m_t[fim] == u'_'))
            ++fim;
        const QString palavra = maiusculas(m_t.mid(m_p, fim - m_p));
        static const std::pair<const char16_t *, int> palavras[] = {
            {u"NOT", opNot}, {u"DIV", opDivInteira}, {u"RESTO", opResto}, {u"E", opE},
            {u"SHL", opShl}, {u"SHR", opShr},        {u"OU", opOu},       {u"XOR", opXor}};
        for (const auto &[w, op] : palavras)
            if (palavra == QStringView(w))
                return {op, fim - m_p};
        return {};
    }

    static bool relacional(int op) { return op >= opIgual && op <= opMaiorIgual; }
    static bool aditivo(int op) { return op == opMais || op == opMenos || op == opOu || op == opXor; }
    static bool multiplicativo(int op)
    {
        return op == opMult || op == opDiv || op == opDivInteira || op == opResto || op == opE ||
               op == opShl || op == opShr;
    }

    static PExpressao confereAltura(PExpressao e)
    {
        if (e->FAltura() > kAlturaMaxima)
            erro(QStringLiteral("Expressão aninhada demais"));
        return e;
    }

    template <typename Proximo, typename Aceita> PExpressao nivel(Proximo proximo, Aceita aceita)
    {
        PExpressao e = (this->*proximo)();
        for (;;) {
            const Simbolo s = operador();
            if (s.op < 0 || !aceita(s.op))
                return e;
            m_p += s.tamanho;
            PExpressao d = (this->*proximo)();
            if (relacional(s.op))
                e = confereAltura(std::make_unique<TRelationalOp>(s.op, std::move(e), std::move(d)));
            else
                e = confereAltura(std::make_unique<TBinaryOp>(s.op, std::move(e), std::move(d)));
        }
    }

    PExpressao expressao() { return nivel(&Construtor::simples, relacional); }
    PExpressao simples() { return nivel(&Construtor::termo, aditivo); }
    PExpressao termo() { return nivel(&Construtor::potencia, multiplicativo); }
    PExpressao potencia()
    {
        return nivel(&Construtor::fator, [](int op) { return op == opExp; });
    }

    // Parentheses and unary chains nest the parser itself: counted so a deep text is refused
    // before the stack is.
    struct Nivel
    {
        explicit Nivel(int &n) : m_n(n)
        {
            if (++m_n > kAlturaMaxima)
                erro(QStringLiteral("Expressão aninhada demais"));
        }
        ~Nivel() { --m_n; }
        int &m_n;
    };

    PExpressao fator()
    {
        Nivel nivel(m_profundidade);
        pulaBrancos();
        if (m_p >= m_t.size())
            erro(QStringLiteral("Final inesperado do fator"));
        const QChar c = m_t[m_p];
        if (c == u')' || c == u',')
            erro(QStringLiteral("Final inesperado do fator"));
        if (c == u'(') {
            ++m_p;
            PExpressao e = expressao();
            pulaBrancos();
            if (m_p >= m_t.size() || m_t[m_p] != u')')
                erro(QStringLiteral(" ) esperado"));
            ++m_p;
            if (!e)
                erro(QStringLiteral("sub-expressão inválida"));
            return e;
        }
        if (digito(c))
            return numero();
        if (c == u'$')
            return hexadecimal();
        if (c == u'\'')
            return texto();
        // A name is read whole (with "." and ":") before it is taken for a word operator.
        if (letra(c) || c == u'_' || c == u':') {
            qsizetype fim = m_p + 1;
            while (fim < m_t.size() && (letra(m_t[fim]) || digito(m_t[fim]) || m_t[fim] == u'_' ||
                                        m_t[fim] == u':' || m_t[fim] == u'.'))
                ++fim;
            const QString nome = maiusculas(m_t.mid(m_p, fim - m_p));
            const Simbolo s = operador();
            if (s.op >= 0 && s.tamanho == fim - m_p)
                return unario(s);
            m_p = fim;
            return nomeado(nome);
        }
        const Simbolo s = operador();
        if (s.op >= 0)
            return unario(s);
        erro(QStringLiteral("Erro de sintaxe"));
    }

    PExpressao unario(const Simbolo &s)
    {
        if (s.op != opNot && s.op != opMais && s.op != opMenos)
            erro(QStringLiteral("%1 não é permitido aqui").arg(FNomeOperador(s.op)));
        m_p += s.tamanho;
        return confereAltura(std::make_unique<TUnaryOp>(s.op, fator()));
    }

    PExpressao numero()
    {
        const qsizetype inicio = m_p;
        bool ponto = false, expoente = false, real = false;
        const auto falha = [] { erro(QStringLiteral("Formato numérico incorreto")); };
        while (m_p < m_t.size()) {
            const QChar c = m_t[m_p];
            if (digito(c)) {
                ++m_p;
            } else if (c == u'.') {
                if (ponto || expoente)
                    falha();
                ponto = real = true;
                ++m_p;
            } else if (c == u'e' || c == u'E') {
                if (expoente)
                    falha();
                expoente = real = true;
                ++m_p;
                if (m_p < m_t.size() && m_t[m_p] == u'-')
                    ++m_p;
                if (m_p >= m_t.size() || !digito(m_t[m_p]))
                    falha();
            } else {
                break;
            }
        }
        const QString literal = m_t.mid(inicio, m_p - inicio);
        if (literal.size() > 28)
            falha();
        bool ok = false;
        if (real) {
            const double v = literal.toDouble(&ok);
            if (!ok || !std::isfinite(v))
                erro(QStringLiteral("Número real fora da faixa: %1").arg(literal));
            return std::make_unique<TFloatLiteral>(v);
        }
        const qlonglong v = literal.toLongLong(&ok);
        if (!ok || v > 2147483647)
            erro(QStringLiteral("Número inteiro fora da faixa: %1").arg(literal));
        return std::make_unique<TIntegerLiteral>(static_cast<std::int32_t>(v));
    }

    PExpressao hexadecimal()
    {
        ++m_p;
        const qsizetype inicio = m_p;
        while (m_p < m_t.size() && hexa(m_t[m_p]))
            ++m_p;
        const qsizetype n = m_p - inicio;
        if (n > 65536)
            erro(QStringLiteral("String hexadecimal longo demais"));
        qsizetype zeros = 0;
        while (zeros < n && m_t[inicio + zeros] == u'0')
            ++zeros;
        if (n == 0 || n - zeros > 8)
            erro(QStringLiteral("Caractere inválido em número hexadecimal"));
        const std::uint32_t v = m_t.mid(inicio + zeros, n - zeros).toUInt(nullptr, 16);
        return std::make_unique<TIntegerLiteral>(static_cast<std::int32_t>(v));
    }

    PExpressao texto()
    {
        ++m_p;
        QString valor;
        for (;;) {
            if (m_p >= m_t.size())
                erro(QStringLiteral("Texto não terminado"));
            const QChar c = m_t[m_p++];
            if (c == u'\'') {
                if (m_p < m_t.size() && m_t[m_p] == u'\'') {
                    ++m_p;
                } else {
                    break;
                }
            }
            if (valor.size() >= 65536)
                erro(QStringLiteral("Texto muito longo"));
            valor += c;
        }
        return std::make_unique<TStringLiteral>(std::move(valor));
    }

    PExpressao palavraChave(const QString &nome)
    {
        static const char16_t *const verdadeiros[] = {u"TRUE", u"T", u"SIM", u"S", u"VERDADEIRO", u"V"};
        static const char16_t *const falsos[] = {u"FALSE", u"F", u"NAO", u"N", u"FALSO"};
        for (const char16_t *k : verdadeiros)
            if (nome == QStringView(k))
                return std::make_unique<TBooleanLiteral>(true);
        for (const char16_t *k : falsos)
            if (nome == QStringView(k))
                return std::make_unique<TBooleanLiteral>(false);
        if (nome == u"NULL" || nome == u"NULO") {
            auto e = std::make_unique<TBooleanLiteral>(false);
            e->PAnula();
            return e;
        }
        if (nome == u"HOJE" || nome == u"TODAY")
            return std::make_unique<TDateTimeLiteral>(FHoje());
        if (nome == u"AGORA" || nome == u"NOW")
            return std::make_unique<TDateTimeLiteral>(FAgora());
        if (nome == u"PAGINA")
            return std::make_unique<TPaginaRelatorio>();
        return nullptr;
    }

    PParametros argumentos()
    {
        const qsizetype depois = m_p;
        pulaBrancos();
        if (m_p >= m_t.size() || m_t[m_p] != u'(') {
            m_p = depois;
            return nullptr;
        }
        ++m_p;
        auto lista = std::make_unique<TParameterList>();
        for (;;) {
            lista->PAdiciona(expressao());
            pulaBrancos();
            if (m_p < m_t.size() && m_t[m_p] == u',') {
                ++m_p;
                continue;
            }
            if (m_p < m_t.size() && m_t[m_p] == u')') {
                ++m_p;
                return lista;
            }
            erro(QStringLiteral("Parâmetros formados incorretamente"));
        }
    }

    PExpressao nomeado(const QString &nome)
    {
        // The list is read for every name, so F() fails on its empty argument as any call does.
        PParametros args = argumentos();
        if (PExpressao k = palavraChave(nome))
            return k;
        PExpressao e = FFuncaoPadrao(nome, args);
        if (!e && m_funcoes)
            e = FFuncaoUsuario(nome, *m_funcoes, args, m_identificador, m_chamadas);
        if (!e && m_identificador)
            e = m_identificador(nome, args);
        if (!e)
            erro(QStringLiteral("Identificador desconhecido %1").arg(nome));
        return confereAltura(std::move(e));
    }

    const QString &m_t;
    const IFuncoesUsuario *m_funcoes;
    const TFuncaoIdentificador &m_identificador;
    int m_chamadas;
    qsizetype m_p = 0;
    int m_profundidade = 0;
};

namespace {
PExpressao criaExpressao(const QString &texto, const IFuncoesUsuario *funcoes,
                         const TFuncaoIdentificador &identificador, int chamadas)
{
    try {
        return Construtor(texto, funcoes, identificador, chamadas).inteira();
    } catch (const std::exception &e) {
        const QString motivo = dynamic_cast<const EExpression *>(&e)
                                   ? static_cast<const EExpression &>(e).mensagem()
                                   : QString::fromUtf8(e.what());
        erro(QStringLiteral("Erro ao interpretar a expressão %1:\r%2").arg(texto, motivo));
    }
}
} // namespace

PExpressao FCriaExpressao(const QString &texto, const IFuncoesUsuario *funcoes,
                          const TFuncaoIdentificador &identificador)
{
    return criaExpressao(texto, funcoes, identificador, 0);
}

} // namespace relatorios::expr
