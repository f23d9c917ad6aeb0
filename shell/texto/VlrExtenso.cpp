#include "shell/texto/VlrExtenso.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QVariant>

namespace shell {

namespace {

const char *const kUnidades[] = {
    "",    "UM",   "DOIS", "TRES",  "QUATRO",   "CINCO",  "SEIS",      "SETE",      "OITO",    "NOVE",
    "DEZ", "ONZE", "DOZE", "TREZE", "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
const char *const kDezenas[] = {"",          "DEZ",      "VINTE",   "TRINTA",  "QUARENTA",
                                "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
const char *const kCentenas[] = {"",           "CENTO",      "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
                                 "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};

// Group names from the thousands up, singular and plural.
struct NomeGrupo
{
    const char *singular;
    const char *plural;
};
const NomeGrupo kGrupos[] = {{"MIL", "MIL"},
                             {"MILHAO", "MILHOES"},
                             {"BILHAO", "BILHOES"},
                             {"TRILHAO", "TRILHOES"},
                             {"QUATRILHAO", "QUATRILHOES"}};

QString FDezenaExtenso(int n)
{
    if (n < 20)
        return QString::fromLatin1(kUnidades[n]);
    QString t = QString::fromLatin1(kDezenas[n / 10]);
    if (n % 10 != 0)
        t += QStringLiteral(" E ") + QString::fromLatin1(kUnidades[n % 10]);
    return t;
}

QString FCentenaExtenso(int n)
{
    QString t = QString::fromLatin1(kCentenas[n / 100]);
    if (n % 100 != 0)
        t += QStringLiteral(" E ") + FDezenaExtenso(n % 100);
    return t;
}

} // namespace

QString FGrupoExtenso(int n)
{
    if (n < 100)
        return FDezenaExtenso(n);
    if (n == 100)
        return QStringLiteral("CEM");
    return FCentenaExtenso(n);
}

TVlrExtenso::TVlrExtenso()
{
    monta();
}

Decimal TVlrExtenso::valorMaximo()
{
    return Decimal::doTexto(u"999999999999999999.99");
}

void TVlrExtenso::setValor(const Decimal &valor)
{
    if (valor == m_valor)
        return;
    if (valor.negativo())
        throw ErroNegocio(QStringLiteral("o Valor Deve ser maior ou igual a 0.00"));
    if (valor.arredondado(2) > valorMaximo())
        throw ErroNegocio(QStringLiteral("o Valor Deve ser menor que um quintilhão"));
    m_valor = valor;
    monta();
}

void TVlrExtenso::setMoedaNoSingular(const QString &moeda)
{
    if (moeda.compare(m_singular, Qt::CaseInsensitive) == 0)
        return;
    m_singular = moeda;
    monta();
}

void TVlrExtenso::setMoedaNoPlural(const QString &moeda)
{
    if (moeda.compare(m_plural, Qt::CaseInsensitive) == 0)
        return;
    m_plural = moeda;
    monta();
}

void TVlrExtenso::setTipoDoTexto(TTipoTexto tipo)
{
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    monta();
}

void TVlrExtenso::setLabelAssociado(QObject *label)
{
    if (label == m_label.data())
        return;
    m_label = label;
    if (m_label)
        m_label->setProperty("text", m_texto);
}

void TVlrExtenso::monta()
{
    QString t;
    // Everything follows the amount rounded to cents, so 1.999 reads as two reais.
    const __int128 centavosTotais = m_valor.arredondado(2).comEscala(2).mantissa();
    if (centavosTotais == 0) {
        t = QStringLiteral("ZERO ") + m_plural;
    } else {
        const std::int64_t inteiro = std::int64_t(centavosTotais / 100);
        const int centavos = int(centavosTotais % 100);

        int grupos[7] = {};
        int quantos = 0;
        for (std::int64_t resto = inteiro; resto > 0; resto /= 1000)
            grupos[quantos++] = int(resto % 1000);

        for (int i = quantos - 1; i >= 1; --i) {
            if (grupos[i] == 0)
                continue;
            if (!t.isEmpty())
                t += QStringLiteral(", ");
            const NomeGrupo &nome = kGrupos[i - 1];
            t += FGrupoExtenso(grupos[i]) + QLatin1Char(' ') +
                 QString::fromLatin1(grupos[i] == 1 ? nome.singular : nome.plural);
        }
        if (grupos[0] > 0) {
            if (!t.isEmpty())
                t += QStringLiteral(" E ");
            t += FGrupoExtenso(grupos[0]);
        }

        if (inteiro == 1)
            t += QLatin1Char(' ') + m_singular + QLatin1Char(' ');
        else if (inteiro > 1 && inteiro % 1000000 == 0 && !m_plural.isEmpty())
            // Whole millions and above: "DEZ MILHOES DE REAIS, DEZ CENTAVOS", no blank before the comma.
            t += QStringLiteral(" De ") + m_plural;
        else if (inteiro > 1)
            t += QLatin1Char(' ') + m_plural + QLatin1Char(' ');

        if (centavos != 0) {
            if (inteiro > 0)
                t += QStringLiteral(", ");
            t += FGrupoExtenso(centavos) +
                 (centavos == 1 ? QStringLiteral(" CENTAVO") : QStringLiteral(" CENTAVOS"));
            if (inteiro == 0)
                t += QStringLiteral(" DE ") + m_singular;
        }
    }
    m_texto = m_tipo == TTipoTexto::ttMaiuscula ? t.toUpper() : t.toLower();
    if (m_label)
        m_label->setProperty("text", m_texto);
}

} // namespace shell
