#include "pdv/TerminoLinha.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString grade4(const ItemPedido &item)
{
    const QString g = item.textoGrade.left(4).trimmed();
    return g.isEmpty() ? QStringLiteral("0000") : g;
}

} // namespace

ResultadoTermino PTermina(std::vector<ItemPedido> &itens, std::size_t linha, const EntradaTermino &e,
                          const PerguntasTermino &perguntas)
{
    ResultadoTermino r;
    ItemPedido &item = itens.at(linha);
    auto avisa = [&](const QString &texto) {
        if (perguntas.avisa)
            perguntas.avisa({shell::TipoMensagem::Aviso, texto});
    };
    bool confirmado = e.precoConfirmado;
    Decimal preco = shell::FArredonda(e.decimaisPreco, item.precoUnit);

    if (e.blVdPrVista && preco < e.precoReferencia) {
        avisa(FTextoAbaixoPrecoVenda(item.codProd, e.precoReferencia, e.comOrcamento));
        if (e.comOrcamento && e.precoProprio) {
            item.precoUnit = *e.precoProprio;
            preco = shell::FArredonda(e.decimaisPreco, item.precoUnit);
        } else if (!e.comOrcamento)
            r.avisoPrecoVenda = true;
        r.coluna = 5;
        confirmado = e.comOrcamento;
    }
    item.precoUnit = preco;

    if (preco.zero() && !e.produto.aceitaZero()) {
        if (perguntas.confirmaPrecoZero && perguntas.confirmaPrecoZero()) {
            // A release the supervisor refused does not accept the price.
            confirmado = perguntas.liberaPrecoZero && perguntas.liberaPrecoZero();
        } else {
            avisa(kPrecoSuperiorZero);
            r.coluna = 6;
            confirmado = false;
        }
    }

    if (e.produto.bloqueado) {
        avisa(FTextoProdutoBloqueado(item.codProd));
        r.precoConfirmado = confirmado;
        return r;
    }

    if (e.importando || e.porCodigo || confirmado) {
        if (!e.importando && e.confItemPdv && !(perguntas.confirmaItem && perguntas.confirmaItem())) {
            r.linhaConfirmada = false;
            r.desfeita = true;
            r.coluna = 1;
            return r;
        }
        if (e.aceitarRepetidos)
            PRepetePrecoProduto(itens, linha);
        const ItemPedido &ultima = itens.back();
        bool abre = !ultima.codProd.trimmed().isEmpty() && !e.faturarComFoco;
        if (abre && (!e.comOrcamento && !confirmado) && (!(ultima.precoUnit > Decimal()) || !e.inclusao))
            abre = e.produto.aceitaZero();
        if (abre) {
            itens.push_back(ItemPedido{});
            r.novaLinha = true;
        }
        r.concluida = true;
    }

    ItemPedido &fim = itens.at(linha);
    if (!confirmado && !FChecaCustoLiberado(e.liberados, fim.codProd, grade4(fim), fim.precoUnit)) {
        if (!fim.precoUnit.zero())
            r.zerouPreco = true;
        fim.precoUnit = Decimal();
        r.coluna = 1;
    }
    r.precoConfirmado = confirmado;
    return r;
}

bool FCelulaTravada(int coluna, const ItemPedido &item, const TravaCelula &t)
{
    if (t.opcao != u"I" && t.opcao != u"A")
        return true;
    if (t.orcamentoTravado)
        return true;
    if (t.reservaImportada && coluna != 6)
        return true;
    if (coluna < 1 || coluna > 6)
        return true;
    const QString codigo = item.codProd.trimmed();
    const bool especial = codigo.startsWith(u'P') || codigo.startsWith(u'S');
    switch (coluna) {
    case 1:
        return codigo.size() == 6 && !item.descricao.trimmed().isEmpty();
    case 2:
        return !codigo.isEmpty() && !especial;
    case 3:
        return true;
    case 6:
        if (t.kitComPreco)
            return true;
        return !especial && !t.podeAlterarPreco;
    default:
        return false;
    }
}

std::optional<Decimal> FCustoCompProd(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                                      int gradeProduto, const QString &codGrade)
{
    const QString grade = gradeProduto > 0 && gradeProduto != 2 && !codGrade.trimmed().isEmpty()
                              ? codGrade.left(4)
                              : QStringLiteral("0000");
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                       ":PCODPROD AND CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PCODPROD"), codProd},
         {QStringLiteral("PCODGRADE"), grade}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"PRECOCUSTO");
}

} // namespace pdv
