#include "purchases/entrada/Impostos.h"

#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const QString kDica = QStringLiteral("Dica: Se a sua nota de entrada está com a operação impressa 5102 você\r"
                                     "deve informar 1102, se está 6102 você deve informar 2102.");

// One of the pair "nnnn/nnnn" (inicio 0 or 5). The form's text may come without the mask's blanks ("1102/",
// "/2102", "/"), so the pair is split at the bar, never by position alone.
QString parte(const QString &texto, int inicio)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    if (barra < 0)
        return texto.mid(inicio, 4).trimmed();
    return (inicio == 0 ? texto.left(barra) : texto.mid(barra + 1)).trimmed().left(4);
}

bool digitoEntrada(const QString &cfop)
{
    return cfop.startsWith(QLatin1Char('8')) || cfop.startsWith(QLatin1Char('9')) ||
           cfop.startsWith(QLatin1Char('1')) || cfop.startsWith(QLatin1Char('2')) ||
           cfop.startsWith(QLatin1Char('3'));
}

QString naoCadastrada(const QString &inicio, const QString &cfop)
{
    return inicio + QStringLiteral(" \"") + cfop +
           QStringLiteral(
               "\" não está cadastrada, por isso não pode ser utilizada. Favor utilizar uma natureza de "
               "operação que já esteja cadastrada.");
}

shell::Recusa limpando(const QString &texto, const QString &campo)
{
    auto r = shell::Recusa::de(texto, campo);
    r.limpando();
    return r;
}

} // namespace

std::array<QString, 4> FCfopsCabecalho(const QString &ccfop, const QString &ccfop2)
{
    return {parte(ccfop, 0), parte(ccfop, 5), parte(ccfop2, 0), parte(ccfop2, 5)};
}

CfopChecado CCFOPExit2(const QString &ccfop, const QString &nopOperacao, const Cadastrados &cadastrado)
{
    CfopChecado c{{}, ccfop};
    if (QString(ccfop).remove(QLatin1Char('/')).trimmed().isEmpty())
        c.ccfop = nopOperacao;
    const QString campo = QStringLiteral("CCFOP");
    const QString c1 = parte(c.ccfop, 0), c2 = parte(c.ccfop, 5);
    if (c1.isEmpty()) {
        c.recusa = shell::Recusa::de(QStringLiteral("O campo \"CFOP\" não pode ficar em branco."), campo);
        return c;
    }
    if (c1 == c2)
        c.recusa = limpando(QStringLiteral("Você está utilizando a Natureza de Operação \"") + c1 +
                                QStringLiteral("\" duas vezes. Favor informar este campo corretamente."),
                            campo);
    else if (!cadastrado.contains(c1))
        c.recusa = limpando(naoCadastrada(QStringLiteral("A natureza de operação"), c1), campo);
    else if (!c2.isEmpty() && !cadastrado.contains(c2))
        c.recusa = limpando(naoCadastrada(QStringLiteral("A natureza de operação"), c2), campo);
    else if (!digitoEntrada(c1))
        c.recusa = limpando(
            QStringLiteral("Primeiro CFOP inválido! \rEm operações de entrada o CFOP deve iniciar com "
                           "1, 2 ou 3.\r") +
                kDica,
            campo);
    else if (!c2.isEmpty() && !digitoEntrada(c2))
        c.recusa = limpando(
            QStringLiteral("Segundo CFOP inválido ! \rOperações de entrada CFOP deve iniciar com 1,2 "
                           "ou 3.\rDica: se a sua nota de entrada esta com a operação impressa 5102 "
                           "você\rdeve informar 1102, se esta 6102 você deve informar 2102."),
            campo);
    return c;
}

Cfop2Checado CCFOP2Exit2(const QString &ccfop, const QString &ccfop2, const Cadastrados &cadastrado)
{
    const auto c = FCfopsCabecalho(ccfop, ccfop2);
    const QString &c1 = c[0], &c2 = c[1], &c3 = c[2], &c4 = c[3];
    if (c3.isEmpty() && c4.isEmpty())
        return {{}, true};
    const QString campo = QStringLiteral("CCFOP2");
    if (c1.isEmpty() || c2.isEmpty()) {
        auto r = shell::Recusa::de(
            QStringLiteral("Caso queira entrar com no máximo duas CFOPs, utilize o campo a esquerda."),
            QStringLiteral("CCFOP"));
        return {r};
    }
    const std::pair<const QString *, const QString *> pares[] = {
        {&c3, &c4}, {&c3, &c1}, {&c3, &c2}, {&c4, &c1}, {&c4, &c2}};
    for (const auto &[a, b] : pares)
        if (!a->isEmpty() && *a == *b)
            return {
                limpando(QStringLiteral("Você está utilizando a mesma Natureza de Operação duas vezes. Favor "
                                        "verificar estes campos corretamente."),
                         campo)};
    for (const QString *x : {&c3, &c4})
        if (!x->isEmpty() && !cadastrado.contains(*x))
            return {limpando(naoCadastrada(QStringLiteral("A Natureza de Operação"), *x), campo)};
    if (!c3.isEmpty() && !digitoEntrada(c3))
        return {shell::Recusa::de(
            QStringLiteral("Terceiro CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3."),
            campo)};
    if (!c4.isEmpty() && !digitoEntrada(c4))
        return {shell::Recusa::de(
            QStringLiteral("Quarto CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3."),
            campo)};
    return {};
}

bool FCFOPsIniciamCom(const std::array<QString, 4> &cfops, const QString &digitos)
{
    for (const QString &c : cfops) {
        if (c.isEmpty() || c.startsWith(QLatin1Char('8')) || c.startsWith(QLatin1Char('9')))
            continue;
        if (!digitos.contains(c.at(0)))
            return false;
    }
    return true;
}

shell::Recusa CFOPExit2(bool habilitado, const QString &cfop, const std::array<QString, 4> &cabecalho,
                        const QString &mostraOperacao)
{
    if (!habilitado)
        return {};
    const QString c = cfop.trimmed();
    if (c.isEmpty())
        return limpando(QStringLiteral("CFOP não pode ficar em branco."), QStringLiteral("CFOP"));
    for (const QString &h : cabecalho)
        if (!h.isEmpty() && h == c)
            return {};
    return limpando(QStringLiteral("A natureza de operação do CFOP informado não confere com os que foram "
                                   "informados na natureza de operação: ") +
                        mostraOperacao + QStringLiteral("."),
                    QStringLiteral("CFOP"));
}

shell::Recusa FValidaCFOPCSTEntrada(const QString &cfop, const QStringList &cfopsDoCst, bool cfopHabilitado,
                                    bool comOrdem)
{
    if (comOrdem || cfopsDoCst.isEmpty() || cfopsDoCst.contains(cfop.left(4)))
        return {};
    auto r = shell::Recusa::de(
        cfopHabilitado ? QStringLiteral("CFOP não cadastrado para este código tributário.")
                       : QStringLiteral("CFOP do cabeçalho da nota não cadastrado para este código "
                                        "tributário."),
        cfopHabilitado ? QStringLiteral("CFOP") : QString());
    if (cfopHabilitado)
        r.limpando();
    return r;
}

shell::Recusa FVerificaCFOPItens(const std::array<QString, 4> &cabecalho,
                                 const std::vector<std::pair<QString, QString>> &itens)
{
    if ((cabecalho[0].isEmpty() && cabecalho[1].isEmpty() && cabecalho[2].isEmpty() &&
         cabecalho[3].isEmpty()) ||
        itens.empty())
        return {};
    QString lista;
    int n = 0;
    for (const auto &[codProd, cfop] : itens) {
        const QString c = cfop.trimmed();
        bool confere = false;
        for (const QString &h : cabecalho)
            confere = confere || (!h.isEmpty() && h == c);
        if (confere)
            continue;
        lista += codProd + QStringLiteral("; ");
        if (++n % 11 == 0)
            lista += QLatin1Char('\r');
    }
    if (lista.isEmpty())
        return {};
    return shell::Recusa::de(
        QStringLiteral("O CFOP dos produtos abaixo não confere com o(s) CFOP(s) informado(s) no "
                       "cabeçalho da nota:\r") +
        lista);
}

CstChecado FValidaCST(bool habilitado, const QString &ct, const Cadastrados &cadastrado,
                      const Decimal &baseIcm, const Decimal &aliqIcm, const QString &substribProduto,
                      const Decimal &icmSubstit)
{
    CstChecado c{{}, ct};
    if (!habilitado)
        return c;
    const QString campo = QStringLiteral("CT");
    if (ct.trimmed().isEmpty()) {
        c.recusa = shell::Recusa::de(QStringLiteral("Código tributário não pode ficar em branco."), campo);
        return c;
    }
    c.ct = shell::FZerosEsquerdaNFe(ct.trimmed(), 3);
    if (!cadastrado.contains(c.ct)) {
        c.recusa = limpando(QStringLiteral("Código tributário não cadastrado."), campo);
        return c;
    }
    const Decimal cem(100);
    auto recusa = [](const QString &texto, const char *campo) {
        return shell::Recusa::de(texto, QString::fromUtf8(campo));
    };
    if (c.ct == QLatin1String("000")) {
        if (baseIcm != cem)
            c.recusa = recusa(
                QStringLiteral("Para o código de CST 000 a base de icms deve ser igual a 100%."), "BaseIcm");
        else if (aliqIcm <= Decimal())
            c.recusa =
                recusa(QStringLiteral("Para o código de CST 000 a alíquota de icms deve ser maior que zero."),
                       "AliqIcm");
    } else if (c.ct == QLatin1String("020")) {
        if (baseIcm >= cem)
            c.recusa =
                recusa(QStringLiteral("Para o código de CST 020 a base de icms deve ser menor que 100%."),
                       "BaseIcm");
        else if (baseIcm <= Decimal())
            c.recusa =
                recusa(QStringLiteral("Para o código de CST 020 a base de icms deve ser maior que zero."),
                       "BaseIcm");
        else if (aliqIcm <= Decimal())
            c.recusa =
                recusa(QStringLiteral("Para o código de CST 020 a alíquota de icms deve ser maior que zero."),
                       "AliqIcm");
    } else if (c.ct == QLatin1String("060")) {
        if (substribProduto != QLatin1String("S"))
            c.recusa = recusa(QStringLiteral("Para o código de CST 060 o produto deve estar configurado como "
                                             "substituição tributária na entrada."),
                              "CT");
        else if (icmSubstit <= Decimal())
            c.recusa = recusa(QStringLiteral("Valor referente à substituição tributária não foi informado no "
                                             "cabeçalho da nota."),
                              "CT");
    }
    return c;
}

Totais FValidaTotais(const Decimal &tolerancia, const QString &reacao,
                     const std::array<Decimal, 4> &diferencas)
{
    static const char *nomes[] = {"da nf", "do icms", "do ipi", "do icms substituição"};
    int qual = -1;
    for (int i = 0; i < 4 && qual < 0; ++i)
        if (diferencas[static_cast<std::size_t>(i)].abs() > tolerancia)
            qual = i;
    Totais t;
    if (qual < 0)
        return t;
    const QString alerta = QStringLiteral("Existe uma diferença entre o total ") +
                           QString::fromUtf8(nomes[qual]) + QStringLiteral(" informado e o calculado.");
    if (reacao == QLatin1String("1"))
        t.avisos.push_back({shell::TipoMensagem::Aviso, alerta, QStringLiteral("Alerta")});
    else if (reacao == QLatin1String("3"))
        t.recusa = shell::Recusa::de(alerta).comTitulo(QStringLiteral("Alerta"));
    else if (reacao == QLatin1String("2"))
        t.pedeLiberacao = true;
    return t;
}

} // namespace compras
