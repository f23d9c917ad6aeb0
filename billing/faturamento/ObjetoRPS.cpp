#include "billing/faturamento/ObjetoRPS.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDate>

namespace faturamento {

namespace {

struct DescricaoCampo
{
    const char *nome;
    int limite;
    const char *exibicao;
};

#define NFSE_DESCRICAO_CAMPO(nome, limite, exibicao) {#nome, limite, exibicao},
constexpr DescricaoCampo kCampos[] = {NFSE_CAMPOS_RPS(NFSE_DESCRICAO_CAMPO)};
#undef NFSE_DESCRICAO_CAMPO
static_assert(std::size(kCampos) == std::size_t(TObjRPS::kQuantidadeCampos));

} // namespace

QString FMsgTamanhoCampoRPS(const QString &exibicao)
{
    return QStringLiteral("Tamanho do campo \"") + exibicao + QStringLiteral("\" excedido");
}

QString TObjRPS::nomeCampo(Campo c)
{
    return QString::fromLatin1(kCampos[std::size_t(c)].nome);
}

int TObjRPS::limite(Campo c)
{
    return kCampos[std::size_t(c)].limite;
}

void TObjRPS::atribui(Campo c, const QString &v)
{
    const DescricaoCampo &d = kCampos[std::size_t(c)];
    if (d.limite > 0 && v.size() > d.limite) {
        // The taker's SIAFI code has always worded its message this way.
        if (c == Campo::CodigoSIAFICliente)
            throw shell::ErroNegocio(QStringLiteral("Tamanho do campo \"Código SIAFI\" cliente excedido"));
        throw shell::ErroNegocio(FMsgTamanhoCampoRPS(QString::fromUtf8(d.exibicao)));
    }
    m_valores[std::size_t(c)] = v;
    m_atribuidos.set(std::size_t(c));
}

QMap<QString, QString> TObjRPS::campos() const
{
    QMap<QString, QString> m;
    for (int i = 0; i < kQuantidadeCampos; ++i)
        if (m_atribuidos.test(std::size_t(i)))
            m.insert(QString::fromLatin1(kCampos[i].nome), m_valores[std::size_t(i)]);
    return m;
}

QString TObjRPS::campo(const char *nome) const
{
    for (int i = 0; i < kQuantidadeCampos; ++i)
        if (qstrcmp(kCampos[i].nome, nome) == 0)
            return m_valores[std::size_t(i)];
    return {};
}

QString TObjRPS::FFormataValor(const Decimal &valor)
{
    return shell::FArredonda(2, valor).texto(2);
}

QString TObjRPS::FFormataAliquota(const Decimal &percentual)
{
    const QString t = (percentual / Decimal(100)).arredondado(5).normalizado().texto();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString TObjRPS::FFormataDataHora(const QString &data)
{
    const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw shell::ErroNegocio(QStringLiteral("'%1' não é uma data válida").arg(data));
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
}

QString TObjRPS::FFormataDataHora(const QDateTime &quando)
{
    return quando.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

} // namespace faturamento
