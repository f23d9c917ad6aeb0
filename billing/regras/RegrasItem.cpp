#include "billing/regras/RegrasItem.h"

#include "shell/texto/Funcoes.h"

namespace faturamento {

DescontoItem DescPercExit2(const Decimal &descPerc, const Decimal &precoNf, const Decimal &percMaxDescNf,
                           bool devolucaoCompra)
{
    DescontoItem r;
    if (descPerc > Decimal(100) || descPerc < Decimal()) {
        r.recusa = shell::Recusa::de(
                       QStringLiteral("Desconto percentual não pode ser maior que 100% nem menor que 0%!"),
                       QStringLiteral("DescPerc"), shell::TipoMensagem::Informacao)
                       .limpando();
        return r;
    }
    if (!devolucaoCompra && percMaxDescNf > Decimal() && descPerc > percMaxDescNf) {
        r.recusa = shell::Recusa::de(
            QStringLiteral(
                "O percentual de desconto informado é superior ao máximo permitido.\rEste limite pode "
                "ser modificado na tela de parâmetros desta rotina, no campo\r\"% máximo de desconto "
                "global\"."),
            QStringLiteral("DescPerc"), shell::TipoMensagem::Informacao);
        return r;
    }
    r.descVlr = precoNf * descPerc / Decimal(100);
    return r;
}

shell::Recusa DescontoPercExit2(const Decimal &descontoPerc, const Decimal &percMaxDescNf)
{
    if (percMaxDescNf > Decimal() && descontoPerc > percMaxDescNf)
        return shell::Recusa::de(
                   QStringLiteral("O percentual de desconto informado é superior ao máximo permitido."),
                   QStringLiteral("DescontoPerc"))
            .limpando();
    if (descontoPerc < Decimal())
        return shell::Recusa::de(QStringLiteral("O percentual de desconto não pode ser negativo."),
                                 QStringLiteral("DescontoPerc"))
            .limpando();
    return {};
}

bool FExisteGrupo(const QString &gruposAgrupaveis, const QString &codGrupo)
{
    const QString grupos = gruposAgrupaveis.trimmed();
    if (grupos == QLatin1String("*.*"))
        return true;
    const QString grupo = codGrupo.trimmed();
    if (grupo.isEmpty())
        return false;
    for (int i = 0; i < gruposAgrupaveis.size(); i += 4)
        if (gruposAgrupaveis.mid(i, 3).trimmed() == grupo)
            return true;
    return false;
}

Agrupamento CodProdAgrupExit2(const QString &codAgrupado, const QString &codProdItem,
                              const std::optional<ProdutoAgrupado> &agrupado, const QString &codGrupoItem,
                              const QString &imprimeQtd1Agrupaveis, const QString &gruposAgrupaveis)
{
    Agrupamento r;
    if (codAgrupado.trimmed().isEmpty())
        return r;
    const QString campo = QStringLiteral("CodProdAgrup");
    if (codProdItem.trimmed().isEmpty()) {
        r.recusa =
            shell::Recusa::de(QStringLiteral("Informe o produto antes de informar o produto agrupado."),
                              QStringLiteral("CodProd"))
                .limpando();
        return r;
    }
    if (!agrupado) {
        r.recusa = shell::Recusa::de(QStringLiteral("Produto não cadastrado!"), campo).limpando();
        return r;
    }
    if (imprimeQtd1Agrupaveis.trimmed().isEmpty() && agrupado->codGrupo.trimmed() != codGrupoItem.trimmed()) {
        r.recusa = shell::Recusa::de(QStringLiteral("Escolha produtos de mesmo grupo!"), campo).limpando();
        return r;
    }
    const bool proprio = shell::FZeroEsquerda(agrupado->codProd.trimmed(), 6) ==
                         shell::FZeroEsquerda(codProdItem.trimmed(), 6);
    if (!proprio && !FExisteGrupo(gruposAgrupaveis, agrupado->codGrupo)) {
        r.recusa = shell::Recusa::de(
                       QStringLiteral("Produto não está relacionado com nenhum grupo configurado!"), campo)
                       .limpando();
        return r;
    }
    r.descricao = agrupado->descricao;
    return r;
}

shell::Recusa FChecaAgrupamento(const std::optional<DadosAgrupados> &primeiro, const DadosAgrupados &item)
{
    if (!primeiro)
        return {};
    QString linhas;
    const auto difere = [&linhas](const QString &a, const QString &b, const char *texto) {
        if (a.trimmed() != b.trimmed())
            linhas += QString::fromUtf8(texto) + QLatin1Char('\r');
    };
    difere(primeiro->codGrade, shell::FZeroEsquerda(item.codGrade.left(4).trimmed(), 4),
           "- A grade está diferente");
    difere(primeiro->codTribut, item.codTribut, "- O código tributário está diferente");
    difere(primeiro->unidadeSaida, item.unidadeSaida, "- A unidade de saída está diferente");
    difere(primeiro->mensagemTrib, item.mensagemTrib, "- A mensagem tributária está diferente");
    difere(primeiro->cfop, item.cfop, "- O CFOP está diferente");
    if (linhas.isEmpty())
        return {};
    return shell::Recusa::de(
        QStringLiteral("Para agrupar um produto, todos os produtos a serem agrupados tem que "
                       "ter os dados iguais!\r") +
            linhas,
        QStringLiteral("CodProdAgrup"), shell::TipoMensagem::Informacao);
}

bool FCSTConfereTributacao(const QString &cst, const Decimal &aliqIcm, const Decimal &baseIcm)
{
    static const QStringList semTributacao{QStringLiteral("030"), QStringLiteral("040"),
                                           QStringLiteral("041"), QStringLiteral("060")};
    if (!semTributacao.contains(cst.trimmed()))
        return true;
    return !(aliqIcm > Decimal()) && !(baseIcm > Decimal());
}

CstItem CTExit2(const QString &texto, bool cadastrado, const Decimal &aliqIcm, const Decimal &baseIcm)
{
    CstItem r;
    const QString campo = QStringLiteral("CT");
    if (texto.trimmed().isEmpty()) {
        r.recusa = shell::Recusa::de(QStringLiteral("Código tributário não pode ficar em branco!"), campo);
        return r;
    }
    r.cst = shell::FZeroEsquerda(texto.trimmed(), 3);
    if (!cadastrado) {
        r.recusa = shell::Recusa::de(QStringLiteral("Código tributário não cadastrado!"), campo).limpando();
        return r;
    }
    if (!FCSTConfereTributacao(r.cst, aliqIcm, baseIcm))
        r.recusa.avisa(QStringLiteral("Código de situação tributária informado (") + r.cst +
                           QStringLiteral(") não tem tributação."),
                       shell::TipoMensagem::Informacao);
    return r;
}

TipoVendaPedido TipoVendaExit2(const QString &texto, const std::optional<TipoVenda> &tipo,
                               const QString &codPrazo, bool prazoDoTipo)
{
    TipoVendaPedido r;
    if (texto.trimmed().isEmpty())
        return r;
    const QString campo = QStringLiteral("TipoVenda");
    r.codTVenda = shell::FZeroEsquerda(texto.trimmed(), 4);
    if (!tipo) {
        r.recusa = shell::Recusa::de(QStringLiteral("Tipo de venda não cadastrado!"), campo).limpando();
        return r;
    }
    if (!codPrazo.trimmed().isEmpty() && !prazoDoTipo) {
        r.recusa =
            shell::Recusa::de(QStringLiteral("O tipo de venda não possui o prazo informado no cabeçalho da "
                                             "nota."),
                              campo)
                .limpando();
        return r;
    }
    r.descontoPerc = tipo->descPerc;
    return r;
}

bool FLocPrazo(const QString &prazoPgtoLiberado, const QString &codPrazo)
{
    if (prazoPgtoLiberado.trimmed().isEmpty())
        return true;
    return !codPrazo.trimmed().isEmpty() && prazoPgtoLiberado.contains(codPrazo.trimmed());
}

} // namespace faturamento
