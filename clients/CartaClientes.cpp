#include "clients/CartaClientes.h"

#include "shell/texto/Funcoes.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace clientes {

namespace {

using Troca = std::pair<QString, QString>;

// Replaces every placeholder of the list in one left-to-right pass, the longest match first.
QString substitui(const QString &linha, std::vector<Troca> trocas, bool *achou = nullptr)
{
    std::stable_sort(trocas.begin(), trocas.end(),
                     [](const Troca &a, const Troca &b) { return a.first.size() > b.first.size(); });
    QString saida;
    for (qsizetype i = 0; i < linha.size();) {
        bool trocou = false;
        if (linha.at(i) == u'$')
            for (const auto &[marca, valor] : trocas)
                if (QStringView(linha).mid(i).startsWith(marca)) {
                    saida += valor;
                    i += marca.size();
                    trocou = true;
                    if (achou)
                        *achou = true;
                    break;
                }
        if (!trocou)
            saida += linha.at(i++);
    }
    return saida;
}

QString valor10(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,##0.00"), v).rightJustified(10);
}

QString tipoDocumento(const QString &texto)
{
    static const char16_t *nomes[] = {
        u"Carteira de Identidade", u"Registro de Estrangeiro", u"Passaporte",
        u"Carteira Profissional",  u"Carteira de Habilitação", u"Registro Conselho Classe"};
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 6 ? QString::fromUtf16(nomes[n - 1]) : QString();
}

const QStringList &marcasDocumento()
{
    static const QStringList m{QStringLiteral("$DOCUMENTO"),    QStringLiteral("$TIPODOCTO"),
                               QStringLiteral("$DTVENCIMENTO"), QStringLiteral("$VALORORIG"),
                               QStringLiteral("$NOVOVALOR"),    QStringLiteral("$VLRJUROS")};
    return m;
}

} // namespace

QString FDataPorExtensoCarta(const QDate &d)
{
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("%1 de %2 de %3 ")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(pt.monthName(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString FPreencheLinhaCarta(const QString &modelo, const DadosCartaCliente &c, const Decimal &taxaJuros,
                            const std::vector<DocumentoCarta> &documentos, TotaisCarta &totais,
                            const QDate &hoje)
{
    const QString linha = substitui(modelo, {{QStringLiteral("$DATAATUAL"), FDataPorExtensoCarta(hoje)}});
    std::vector<Troca> doCliente{
        {QStringLiteral("$NOME"), c.nome.trimmed()},
        {QStringLiteral("$CODCLIENTE"), c.codCliente.trimmed()},
        {QStringLiteral("$ENDERECO"), c.endereco.trimmed()},
        {QStringLiteral("$CIDADE"), c.cidadeCadastrada ? c.cidade : QStringLiteral("Cidade Não Cadastrada!")},
        {QStringLiteral("$ESTADO"), c.estado},
        {QStringLiteral("$BAIRRO"), c.bairro},
        {QStringLiteral("$CEP"), c.cep},
        {QStringLiteral("$JUROS"), valor10(taxaJuros)},
        {QStringLiteral("$TOTVALORORIG"), valor10(totais.valorOrig)},
        {QStringLiteral("$TOTNOVOVALOR"), valor10(totais.novoValor)},
        {QStringLiteral("$TOTVLRJUROS"), valor10(totais.vlrJuros)},
        {QStringLiteral("$NUMDOCCLIENTE"), c.numDoc},
        {QStringLiteral("$TIPODOCCLIENTE"), tipoDocumento(c.tipoDoc)},
        {QStringLiteral("$ORGEMICLIE"), c.orgaoEmissor},
        {QStringLiteral("$UFDOCCLIE"), c.ufDoc},
        {QStringLiteral("$CNPJCPFCLIE"), c.cnpjCpf},
        {QStringLiteral("$DATANASCIMENTO"),
         c.nascimento.isValid() ? c.nascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString()},
    };
    for (int n = 1; n <= 10; ++n) {
        const QString campo = c.camposLivres[std::size_t(n - 1)];
        if (n <= 9)
            doCliente.emplace_back(QStringLiteral("$CAMPOLIVRECLIENTE%1").arg(n), campo);
        doCliente.emplace_back(QStringLiteral("$CAMPOLIVRECLIENTE%1").arg(n, 2, 10, QLatin1Char('0')), campo);
    }
    bool clienteAchado = false;
    const QString preenchida = substitui(linha, doCliente, &clienteAchado);
    if (clienteAchado)
        return preenchida;

    const bool temDocumento = std::any_of(marcasDocumento().begin(), marcasDocumento().end(),
                                          [&](const QString &m) { return linha.contains(m); });
    if (!temDocumento || documentos.empty())
        return linha;
    QStringList linhas;
    for (const DocumentoCarta &d : documentos) {
        const Decimal novo = d.valor + d.encargos;
        totais.valorOrig = totais.valorOrig + d.valor;
        totais.novoValor = totais.novoValor + novo;
        totais.vlrJuros = totais.vlrJuros + d.encargos;
        linhas << substitui(linha,
                            {{QStringLiteral("$DOCUMENTO"), d.documento.leftJustified(15, u' ', true)},
                             {QStringLiteral("$TIPODOCTO"), d.tipo},
                             {QStringLiteral("$DTVENCIMENTO"), d.vencimento.leftJustified(10, u' ', true)},
                             {QStringLiteral("$VALORORIG"), valor10(d.valor)},
                             {QStringLiteral("$NOVOVALOR"), valor10(novo)},
                             {QStringLiteral("$VLRJUROS"), valor10(d.encargos)}});
    }
    return linhas.join(u'\n');
}

QStringList FPreencheCarta(const QStringList &modelo, const DadosCartaCliente &cliente,
                           const Decimal &taxaJuros, const std::vector<DocumentoCarta> &documentos,
                           TotaisCarta &totais, const QDate &hoje)
{
    QStringList saida;
    for (const QString &m : modelo) {
        QString l =
            m.contains(u'$') ? FPreencheLinhaCarta(m, cliente, taxaJuros, documentos, totais, hoje) : m;
        for (QString parte : l.split(u'\n')) {
            while (!parte.isEmpty() && parte.back().isSpace())
                parte.chop(1);
            saida << parte;
        }
    }
    return saida;
}

QString FHtmlCarta(const QStringList &corpo)
{
    return QStringLiteral("<html>\n<head>\n<meta charset=\"utf-8\">\n</head>\n<body>\n<pre>\n") +
           corpo.join(u'\n').toHtmlEscaped() + QStringLiteral("\n</pre>\n</body>\n</html>\n");
}

QString FNomeArquivoCarta(const QString &nomeCliente)
{
    QString limpo;
    for (const QChar ch : nomeCliente.trimmed())
        limpo += ch.isLetterOrNumber() || ch == u'-' || ch == u'_' ? ch : QChar(u'_');
    if (limpo.isEmpty())
        limpo = QStringLiteral("cliente");
    return QStringLiteral("Carta_") + limpo.left(80) + QStringLiteral(".html");
}

} // namespace clientes
