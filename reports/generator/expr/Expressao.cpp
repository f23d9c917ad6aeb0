#include "reports/generator/expr/Expressao.h"

#include "reports/generator/expr/Internos.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <limits>

namespace relatorios::expr {

using namespace internos;

namespace internos {

void erro(const QString &mensagem)
{
    throw EExpression(mensagem);
}

std::int32_t paraInteiro(double valor)
{
    if (!(valor >= -2147483648.0 && valor < 2147483648.0))
        erro(QStringLiteral("Valor fora da faixa de um inteiro"));
    return static_cast<std::int32_t>(valor);
}

double finito(double valor)
{
    if (!std::isfinite(valor))
        erro(QStringLiteral("Operação de ponto flutuante inválida"));
    return valor;
}

namespace {
QLocale localeNumeros()
{
    QLocale l;
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    return l;
}
} // namespace

double textoParaReal(const QString &texto)
{
    bool ok = false;
    const double v = localeNumeros().toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        erro(QStringLiteral("'%1' não é um número válido").arg(texto));
    return v;
}

std::int32_t textoParaInteiro(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        erro(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return v;
}

double textoParaDataHora(const QString &texto)
{
    const QString t = texto.trimmed();
    static const char *const formatos[] = {"d/M/yyyy", "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm"};
    for (const char *f : formatos) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) {
            const double dias = static_cast<double>(QDate(1899, 12, 30).daysTo(dt.date()));
            return dias + dt.time().msecsSinceStartOfDay() / 86400000.0;
        }
    }
    erro(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

} // namespace internos

EExpression::EExpression(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toUtf8()) {}

QString FNomeTipo(int tipo)
{
    switch (tipo) {
    case tTexto:
        return QStringLiteral("Texto");
    case tDataHora:
        return QStringLiteral("Data/Hora");
    case tReal:
        return QStringLiteral("Real");
    case tInteiro:
        return QStringLiteral("Inteiro");
    case tLogico:
        return QStringLiteral("Lógico");
    }
    return QString::number(tipo);
}

int FTipoComum(int a, int b)
{
    return a < b ? a : b;
}

bool FPodeLerComo(int de, int como)
{
    return de >= como;
}

QString FNomeOperador(int op)
{
    static const char *const nomes[] = {"'Not'",
                                        "'Exp'",
                                        "'Multiplicação'",
                                        "'Divisão'",
                                        "'Divisão inteira'",
                                        "'Resto'",
                                        "'And'",
                                        "'Shl'",
                                        "'Shr'",
                                        "'Mais'",
                                        "'Menos'",
                                        "'Or'",
                                        "'Xor'",
                                        "'Igualdade'",
                                        "'Diferença'",
                                        "'Menor que'",
                                        "'Maior que'",
                                        "'Menor ou igual a'",
                                        "'Maior ou igual a'"};
    if (op < 0 || op > opMaiorIgual)
        return QString::number(op);
    return QString::fromUtf8(nomes[op]);
}

QString FTextoNumero(double valor)
{
    QString t = QString::number(valor, 'g', 15);
    const QString sep = QLocale().decimalPoint();
    if (sep != u".")
        t.replace(u'.', sep);
    return t;
}

QString FTextoDataHora(double valor)
{
    // Beyond year 9999 no date exists; refused before the day count is converted.
    if (!(valor > -700000.0 && valor < 3000000.0))
        erro(QStringLiteral("Data/hora fora da faixa válida"));
    const double dia = std::trunc(valor);
    qint64 ms = std::llround(std::fabs(valor - dia) * 86400000.0);
    qint64 dias = static_cast<qint64>(dia);
    if (ms >= 86400000) {
        ms -= 86400000;
        dias += valor < 0 ? -1 : 1;
    }
    const QDate data = QDate(1899, 12, 30).addDays(dias);
    QString t = QStringLiteral("%1/%2/%3")
                    .arg(data.day(), 2, 10, QLatin1Char('0'))
                    .arg(data.month(), 2, 10, QLatin1Char('0'))
                    .arg(data.year(), 4, 10, QLatin1Char('0'));
    if (ms != 0)
        t +=
            u' ' + QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)).toString(QStringLiteral("HH:mm:ss"));
    return t;
}

double FHoje()
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

double FAgora()
{
    const QDateTime agora = QDateTime::currentDateTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(agora.date())) +
           agora.time().msecsSinceStartOfDay() / 86400000.0;
}

// The base rules, by the node's own type, for what a class does not answer itself.
QString TExpression::FComoTexto()
{
    if (FNulo())
        return {};
    switch (FTipoExpressao()) {
    case tDataHora:
        return FTextoDataHora(FComoDataHora());
    case tReal:
        return FTextoNumero(FComoReal());
    case tInteiro:
        return QString::number(FComoInteiro());
    case tLogico:
        return FComoLogico() ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
    default:
        break;
    }
    erro(QStringLiteral("Não é possível ler %1 como texto").arg(FNomeTipo(FTipoExpressao())));
}

double TExpression::FComoDataHora()
{
    if (FNulo())
        return 0;
    const int tipo = FTipoExpressao();
    if (tipo == tTexto || tipo == tDataHora)
        erro(QStringLiteral("Não é possível ler %1 como data/hora").arg(FNomeTipo(tipo)));
    return FComoReal();
}

double TExpression::FComoReal()
{
    if (FNulo())
        return 0;
    const int tipo = FTipoExpressao();
    if (tipo == tDataHora)
        return FComoDataHora();
    if (tipo == tInteiro || tipo == tLogico)
        return FComoInteiro();
    erro(QStringLiteral("Não é possível ler %1 como número real").arg(FNomeTipo(tipo)));
}

std::int32_t TExpression::FComoInteiro()
{
    if (FNulo())
        return 0;
    const int tipo = FTipoExpressao();
    if (tipo == tDataHora)
        return 0;
    if (tipo == tLogico)
        return FComoLogico() ? 1 : 0;
    erro(QStringLiteral("Não é possível ler %1 como inteiro").arg(FNomeTipo(tipo)));
}

bool TExpression::FComoLogico()
{
    erro(QStringLiteral("Não é possível ler %1 como lógico").arg(FNomeTipo(FTipoExpressao())));
}

TStringLiteral::TStringLiteral(QString valor) : m_valor(std::move(valor))
{
    m_nulo = false;
}
QString TStringLiteral::FComoTexto()
{
    return FNulo() ? QString() : m_valor;
}
double TStringLiteral::FComoDataHora()
{
    return FNulo() ? 0 : textoParaDataHora(m_valor);
}

TDateTimeLiteral::TDateTimeLiteral(double valor) : m_valor(valor)
{
    m_nulo = false;
}
double TDateTimeLiteral::FComoDataHora()
{
    return FNulo() ? 0 : m_valor;
}
double TDateTimeLiteral::FComoReal()
{
    return FNulo() ? 0 : m_valor;
}

TFloatLiteral::TFloatLiteral(double valor) : m_valor(valor)
{
    m_nulo = false;
}
double TFloatLiteral::FComoDataHora()
{
    return FNulo() ? 0 : m_valor;
}
double TFloatLiteral::FComoReal()
{
    return FNulo() ? 0 : m_valor;
}

TIntegerLiteral::TIntegerLiteral(std::int32_t valor) : m_valor(valor)
{
    m_nulo = false;
}
double TIntegerLiteral::FComoDataHora()
{
    return FNulo() ? 0 : m_valor;
}
double TIntegerLiteral::FComoReal()
{
    return FNulo() ? 0 : m_valor;
}
std::int32_t TIntegerLiteral::FComoInteiro()
{
    return FNulo() ? 0 : m_valor;
}

TBooleanLiteral::TBooleanLiteral(bool valor) : m_valor(valor)
{
    m_nulo = false;
}
bool TBooleanLiteral::FComoLogico()
{
    return !FNulo() && m_valor;
}

int FTipoResultado(int op, int tipo)
{
    const bool relacional = op >= opIgual && op <= opMaiorIgual;
    switch (tipo) {
    case tTexto:
        if (op == opMais)
            return tTexto;
        if (relacional)
            return tLogico;
        break;
    case tDataHora:
    case tReal:
        if (op == opExp || op == opMult || op == opDiv || op == opMais || op == opMenos)
            return tipo;
        if (relacional)
            return tLogico;
        break;
    case tInteiro:
        if (op == opExp || op == opDiv)
            return tReal;
        if (relacional)
            return tLogico;
        if (op == opNot || op == opMult || op == opDivInteira || op == opResto || op == opE || op == opShl ||
            op == opShr || op == opMais || op == opMenos || op == opOu || op == opXor)
            return tInteiro;
        break;
    case tLogico:
        if (op == opNot || op == opE || op == opOu || op == opXor || op == opIgual || op == opDiferente)
            return tLogico;
        break;
    default:
        break;
    }
    erro(QStringLiteral("Operador %1 é incompatível com %2").arg(FNomeOperador(op), FNomeTipo(tipo)));
}

namespace {
[[noreturn]] void erroInterno(int codigo)
{
    erro(QStringLiteral("Erro interno do interpretador. Código %1").arg(codigo));
}

std::int32_t soma(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t subtrai(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t multiplica(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
} // namespace

TUnaryOp::TUnaryOp(int op, PExpressao operando) : m_op(op), m_operando(std::move(operando))
{
    if (op != opNot && op != opMais && op != opMenos)
        erro(QStringLiteral("%1 não é um operador unário simples").arg(FNomeOperador(op)));
    m_tipoOperando = m_operando->FTipoExpressao();
    m_nulo = m_operando->FNulo();
    m_altura = m_operando->FAltura() + 1;
}

int TUnaryOp::FTipoExpressao()
{
    return FTipoResultado(m_op, m_tipoOperando);
}

double TUnaryOp::FComoReal()
{
    switch (m_op) {
    case opMais:
        return m_operando->FComoReal();
    case opMenos:
        return -m_operando->FComoReal();
    default:
        return TExpression::FComoReal();
    }
}

std::int32_t TUnaryOp::FComoInteiro()
{
    switch (m_op) {
    case opMais:
        return m_operando->FComoInteiro();
    case opMenos:
        return subtrai(0, m_operando->FComoInteiro());
    default:
        break;
    }
    if (m_tipoOperando == tInteiro)
        return ~m_operando->FComoInteiro();
    if (m_tipoOperando == tLogico)
        return m_operando->FComoLogico() ? 0 : 1;
    erroInterno(6);
}

bool TUnaryOp::FComoLogico()
{
    if (m_op == opNot)
        return !m_operando->FComoLogico();
    return TExpression::FComoLogico();
}

TBinaryOp::TBinaryOp(int op, PExpressao esquerdo, PExpressao direito)
    : m_op(op), m_esq(std::move(esquerdo)), m_dir(std::move(direito))
{
    if (op == opNot || op >= opIgual)
        erro(QStringLiteral("%1 não é um operador binário simples").arg(FNomeOperador(op)));
    m_tipoComum = FTipoComum(m_esq->FTipoExpressao(), m_dir->FTipoExpressao());
    const bool e = m_esq->FNulo(), d = m_dir->FNulo();
    switch (op) {
    case opExp:
    case opShl:
    case opShr:
        m_nulo = e;
        break;
    case opMult:
    case opDiv:
    case opDivInteira:
    case opResto:
        m_nulo = e || d;
        break;
    default:
        m_nulo = e && d;
        break;
    }
    m_altura = std::max(m_esq->FAltura(), m_dir->FAltura()) + 1;
}

int TBinaryOp::FTipoExpressao()
{
    return FTipoResultado(m_op, m_tipoComum);
}

QString TBinaryOp::FComoTexto()
{
    if (FNulo())
        return {};
    if (FTipoExpressao() == tTexto)
        return m_esq->FComoTexto() + m_dir->FComoTexto();
    return TExpression::FComoTexto();
}

double TBinaryOp::FComoDataHora()
{
    return FComoReal();
}

double TBinaryOp::FComoReal()
{
    if (FNulo())
        return 0;
    switch (FTipoExpressao()) {
    case tDataHora:
    case tReal: {
        const double a = m_esq->FComoReal(), b = m_dir->FComoReal();
        switch (m_op) {
        case opExp:
            return finito(std::pow(a, b));
        case opMult:
            return finito(a * b);
        case opDiv:
            if (b == 0)
                erro(QStringLiteral("Divisão por zero"));
            return finito(a / b);
        case opMais:
            return finito(a + b);
        case opMenos:
            return finito(a - b);
        default:
            erroInterno(11);
        }
    }
    case tInteiro:
        return FComoInteiro();
    case tLogico:
        return FComoLogico() ? 1 : 0;
    default:
        return 0;
    }
}

std::int32_t TBinaryOp::FComoInteiro()
{
    if (FNulo())
        return 0;
    const int tipo = FTipoExpressao();
    if (tipo == tLogico)
        return FComoLogico() ? 1 : 0;
    if (tipo != tInteiro)
        return 0;
    const std::int32_t a = m_esq->FComoInteiro(), b = m_dir->FComoInteiro();
    switch (m_op) {
    case opMult:
        return multiplica(a, b);
    case opMais:
        return soma(a, b);
    case opMenos:
        return subtrai(a, b);
    case opDivInteira:
    case opResto:
        if (b == 0)
            erro(QStringLiteral("Divisão inteira por zero"));
        // The one quotient that does not fit wraps, as the other operators do.
        if (b == -1)
            return m_op == opResto ? 0 : subtrai(0, a);
        return m_op == opResto ? a % b : a / b;
    case opE:
        return a & b;
    case opOu:
        return a | b;
    case opXor:
        return a ^ b;
    case opShl:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << (b & 31));
    case opShr:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) >> (b & 31));
    default:
        erroInterno(12);
    }
}

bool TBinaryOp::FComoLogico()
{
    if (FNulo())
        return false;
    const int tipo = FTipoExpressao();
    if (tipo != tLogico)
        return TExpression::FComoLogico();
    switch (m_op) {
    case opE:
        return m_esq->FComoLogico() && m_dir->FComoLogico();
    case opOu:
        return m_esq->FComoLogico() || m_dir->FComoLogico();
    case opXor:
        return m_esq->FComoLogico() != m_dir->FComoLogico();
    default:
        erroInterno(13);
    }
}

TRelationalOp::TRelationalOp(int op, PExpressao esquerdo, PExpressao direito)
    : m_op(op), m_esq(std::move(esquerdo)), m_dir(std::move(direito))
{
    if (op < opIgual || op > opMaiorIgual)
        erro(QStringLiteral("%1 não é um operador relacional").arg(FNomeOperador(op)));
    m_nulo = false;
    m_altura = std::max(m_esq->FAltura(), m_dir->FAltura()) + 1;
}

namespace {
template <typename T> bool compara(int op, const T &a, const T &b)
{
    switch (op) {
    case opIgual:
        return a == b;
    case opDiferente:
        return a != b;
    case opMenor:
        return a < b;
    case opMaior:
        return a > b;
    case opMenorIgual:
        return a <= b;
    default:
        return a >= b;
    }
}
} // namespace

bool TRelationalOp::FComoLogico()
{
    switch (FTipoComum(m_esq->FTipoExpressao(), m_dir->FTipoExpressao())) {
    case tTexto: {
        const int c = QString::compare(m_esq->FComoTexto(), m_dir->FComoTexto(), Qt::CaseSensitive);
        return compara(m_op, c, 0);
    }
    case tDataHora:
    case tReal:
        return compara(m_op, m_esq->FComoReal(), m_dir->FComoReal());
    case tInteiro:
        return compara(m_op, m_esq->FComoInteiro(), m_dir->FComoInteiro());
    default:
        if (m_op != opIgual && m_op != opDiferente)
            erro(QStringLiteral("não se pode aplicar %1 a operandos lógicos").arg(FNomeOperador(m_op)));
        return compara(m_op, m_esq->FComoLogico(), m_dir->FComoLogico());
    }
}

QString TRelationalOp::FComoTexto()
{
    return FComoLogico() ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
}
double TRelationalOp::FComoDataHora()
{
    return FComoLogico() ? 1 : 0;
}
double TRelationalOp::FComoReal()
{
    return FComoLogico() ? 1 : 0;
}
std::int32_t TRelationalOp::FComoInteiro()
{
    return FComoLogico() ? 1 : 0;
}

TFunction::TFunction(PParametros parametros) : m_parametros(std::move(parametros))
{
    if (m_parametros)
        for (int i = 0; i < m_parametros->FQtde(); ++i)
            m_altura = std::max(m_altura, m_parametros->FItem(i)->FAltura() + 1);
}

bool FSomenteDigitos(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace relatorios::expr
