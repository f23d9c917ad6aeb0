#include "shell/financeiro/Integracao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDateTime>

namespace shell {

namespace {

const QString kSuporte =
    QStringLiteral("Não será gerada a integração para este movimento.\rEntre em contado com o suporte.");

QString numero(const Decimal &d)
{
    // "###,###,##0.0000" without its separators: the value times 10000, rounded half away.
    const QString digitos = QString::number(qint64(d.escalado(4)));
    return FZeroEsquerda(digitos, 16);
}

} // namespace

QString FValorMvInteg(const db::Valor &v)
{
    QString t;
    if (const auto *d = std::get_if<Decimal>(&v))
        return numero(*d);
    if (const auto *r = std::get_if<double>(&v))
        return numero(Decimal::doDouble(*r));
    if (const auto *b = std::get_if<bool>(&v))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto *dt = std::get_if<QDate>(&v))
        t = dt->toString(QStringLiteral("dd/MM/yyyy"));
    else if (const auto *dh = std::get_if<QDateTime>(&v))
        t = dh->toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    else if (const auto *h = std::get_if<QTime>(&v))
        t = h->toString(QStringLiteral("hh:mm:ss"));
    else
        t = db::paraTexto(v);
    return t.left(250);
}

CamposMvInteg FEmpacotaMvInteg(const std::vector<CampoIntegracao> &campos)
{
    CamposMvInteg r;
    QString pedaco;
    const auto fecha = [&] {
        r.campos << (r.campos.isEmpty() ? pedaco : QStringLiteral("#") + pedaco);
        pedaco.clear();
    };
    for (const CampoIntegracao &c : campos) {
        if (c.memo)
            continue;
        const QString valor = QLatin1Char('"') + FValorMvInteg(c.valor) + QLatin1Char('"');
        if (!pedaco.isEmpty() && r.campos.size() < 5 &&
            (pedaco.size() >= 250 || pedaco.size() + valor.size() > 246))
            fecha();
        pedaco += (pedaco.isEmpty() ? QString() : QStringLiteral("#")) + valor;
    }
    if (r.campos.size() < 5)
        r.campos << pedaco;
    else
        r.campo6 = pedaco;
    while (r.campos.size() < 5)
        r.campos << QString();
    return r;
}

bool FChaveMvIntegValida(const QString &chave)
{
    const int ultimo = chave.lastIndexOf(QLatin1Char(';'));
    if (ultimo < 0)
        return true;
    for (const QString &parte : chave.left(ultimo).split(QLatin1Char(';')))
        if (parte.trimmed().isEmpty())
            return false;
    return true;
}

void PGravaMvInteg(db::Conexao &conexao, const QString &tabela, const QString &chave, const QString &acao,
                   const std::vector<CampoIntegracao> &campos, const QString &nomeOrigem,
                   const QString &alias)
{
    if (FMaiusculas(acao) != QLatin1String("E") && campos.empty())
        throw ErroNegocio(QStringLiteral("O componente ") + nomeOrigem + QStringLiteral(" está vazio!\r") +
                          kSuporte);
    if (!FChaveMvIntegValida(chave))
        throw ErroNegocio(QStringLiteral("Componente ") + nomeOrigem +
                          QStringLiteral(":\rChave inválida para o MvInteg\r") + chave +
                          QStringLiteral("\r") + kSuporte);
    const CamposMvInteg c = FEmpacotaMvInteg(campos);
    conexao.executar(
        QStringLiteral(
            "INSERT INTO MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, CAMPO3, CAMPO4, "
            "CAMPO5, CAMPO6) VALUES (:PDATA, :PACAO, :PTABELA, :PALIAS, :PCHAVE, :PCAMPO1, :PCAMPO2, "
            ":PCAMPO3, :PCAMPO4, :PCAMPO5, :PCAMPO6)"),
        {{QStringLiteral("PDATA"), QDateTime::currentDateTime()},
         {QStringLiteral("PACAO"), FMaiusculas(acao)},
         {QStringLiteral("PTABELA"), FMaiusculas(tabela)},
         {QStringLiteral("PALIAS"), FMaiusculas(alias)},
         {QStringLiteral("PCHAVE"), chave},
         {QStringLiteral("PCAMPO1"), c.campos[0]},
         {QStringLiteral("PCAMPO2"), c.campos[1]},
         {QStringLiteral("PCAMPO3"), c.campos[2]},
         {QStringLiteral("PCAMPO4"), c.campos[3]},
         {QStringLiteral("PCAMPO5"), c.campos[4]},
         {QStringLiteral("PCAMPO6"), c.campo6.isEmpty() ? db::Nulo : db::Valor(c.campo6)}});
}

} // namespace shell
