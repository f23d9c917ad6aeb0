#include "DevolucoesEntrada.h"

#include "billing/digitacao/MensagensEntrada.h"
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

using shell::TipoMensagem;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

ResultadoCampo recusa(const QString &texto, const QString &campo, TipoMensagem tipo = TipoMensagem::Aviso,
                      bool limpa = false)
{
    ResultadoCampo r;
    r.texto = texto;
    r.campo = campo;
    r.tipo = tipo;
    r.limpaCampo = limpa;
    return r;
}

ResultadoDevolucao recusaItem(const QString &texto, const QString &campo, bool encerra)
{
    ResultadoDevolucao r;
    r.texto = texto;
    r.campo = campo;
    r.encerraItem = encerra;
    return r;
}

bool tipoDevolvivel(const QString &tipo)
{
    return tipo == QLatin1String("51") || tipo == QLatin1String("55") || tipo == QLatin1String("56");
}

QString tipoDevol(const DigitacaoPedido &e)
{
    return e.cab.tipoPedidoDevol.texto.left(2).trimmed();
}

bool devCmp(const DigitacaoPedido &e)
{
    return e.operacao && e.operacao->sim("DEVCMP");
}

QString formata(const Decimal &v)
{
    return shell::FFormataNumero(S("###,##0.00"), v).trimmed();
}

} // namespace

std::optional<PedidoDevolvido> FLocalizaPedidoCDevol(db::Conexao &c, const QString &codEmpresa,
                                                     const QString &tipoPedido, const QString &codCliente,
                                                     const QString &codPedido)
{
    // Any client when none is given.
    pedidos::Condicoes doCliente;
    if (!codCliente.trimmed().isEmpty())
        doCliente.emplace_back(S("CODCLIENTE"), codCliente.trimmed());
    const std::optional<db::Linha> r =
        pedidos::FLeCabecalho(c, {codEmpresa, tipoPedido, codPedido},
                              {S("CODCLIENTE"), S("FATURADO"), S("CODVENDEDOR"), S("CODOPER")}, doCliente);
    if (!r)
        return std::nullopt;
    const db::Linha &l = *r;
    PedidoDevolvido p;
    p.codCliente = l.texto(u"CODCLIENTE");
    p.faturado = l.texto(u"FATURADO") == QLatin1String("S");
    p.codVendedor = l.texto(u"CODVENDEDOR");
    p.codOper = l.texto(u"CODOPER").trimmed();
    const db::Resultado cli = clientes::registroCliente(c, p.codCliente);
    if (!cli.vazio())
        p.nome = cli.primeira().texto(u"NOME");
    if (!p.codOper.isEmpty()) {
        const std::optional<cadastros::OperacaoCadastrada> op = cadastros::FOperacaoCadastrada(c, p.codOper);
        p.devVenda = op && op->devVenda == QLatin1String("S");
    }
    return p;
}

std::optional<LinhaPedidoDevolvido> FLocalizaPedidoIDevol(db::Conexao &c, const QString &codEmpresa,
                                                          const QString &tipoPedido, const QString &codGrade,
                                                          const QString &codProd, const QString &codPedido)
{
    const db::Resultado r = c.consultar(
        S("SELECT CODPROD, CODGRADE, SUM(QUANTIDADE) AS QUANTIDADE, MAX(PRECOUNIT) AS PRECOUNIT, "
          "MAX(DESCONTOVLR) AS DESCONTOVLR, SUM(QTAUXRECPORCFOP) AS QTAUXRECPORCFOP FROM PEDIDOI WHERE "
          "CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODPROD = "
          ":CODPROD AND CODGRADE = :CODGRADE GROUP BY CODPROD, CODGRADE"),
        {{S("CODEMPRESA"), codEmpresa},
         {S("TIPOPEDIDO"), tipoPedido},
         {S("CODPEDIDO"), codPedido},
         {S("CODPROD"), codProd},
         {S("CODGRADE"), codGrade}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return LinhaPedidoDevolvido{l.texto(u"CODPROD"),       l.texto(u"CODGRADE"),
                                l.decimal(u"QUANTIDADE"),  l.decimal(u"PRECOUNIT"),
                                l.decimal(u"DESCONTOVLR"), l.decimal(u"QTAUXRECPORCFOP")};
}

bool FOperacaoDevolucaoManifesto(const DigitacaoPedido &e)
{
    const QString oper = e.cab.operacao.texto.trimmed();
    return !oper.isEmpty() && oper == e.parametros().codOperProntaEntregaDev.trimmed();
}

bool FPedidoEmNFeAgrupada(const DigitacaoPedido &e)
{
    return !e.conexao()
                .consultar(
                    S("SELECT FIRST 1 1 FROM NFEPEDI WHERE CODEMPRESA = :E AND SERIE = 'U' AND TIPOPEDIDO "
                      "= :T AND CODPEDIDO = :P"),
                    {{S("E"), e.sessao().CodEmpresaAtual},
                     {S("T"), tipoDevol(e)},
                     {S("P"), e.cab.codPedidoDevol.texto.trimmed()}})
                .vazio();
}

void PDevolucaoVisivel(DigitacaoPedido &e, bool habilitado)
{
    e.cab.devolucaoVisivel = habilitado;
    e.cab.tipoPedidoDevol.habilitado = e.cab.codPedidoDevol.habilitado = habilitado;
    e.cab.rotuloPedidoDevol = S("Nº Pedido Devol.");
    e.cab.tamanhoPedidoDevol = 8;
}

void PDevCompraVisivel(DigitacaoPedido &e, bool habilitado)
{
    e.cab.devolucaoVisivel = habilitado;
    e.cab.tipoPedidoDevol.habilitado = false;
    e.cab.codPedidoDevol.habilitado = habilitado;
    e.cab.rotuloPedidoDevol = S("Nº Nota Entrada");
    if (e.cab.codPedidoDevol.texto.size() > 7)
        e.cab.codPedidoDevol.texto.clear();
    e.cab.tamanhoPedidoDevol = 7;
}

ResultadoCampo TipoPedidoDevolExit2(DigitacaoPedido &e)
{
    CampoNf &tipo = e.cab.tipoPedidoDevol;
    if (!tipo.habilitado || !e.cab.devolucaoVisivel || tipo.vazio())
        return {};
    const QString t = tipoDevol(e);
    if (!tipoDevolvivel(t)) {
        tipo.texto.clear();
        e.cab.codPedidoDevol.texto.clear();
        return recusa(S("Tipo pedido/documento devolução inválido!"), S("TipoPedidoDevol"));
    }
    tipo.texto = FTextoTipoPedidoDevol(t);
    return {};
}

ResultadoCampo CodPedidoDevolExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    if (devCmp(e)) {
        ResultadoCampo r = CodPedidoDevolEntradaExit2(e);
        if (r.abrePesquisa && saida == SaidaCampo::Gravacao)
            return recusa(S("O número da nota de entrada deve ser informado."), S("CodPedidoDevol"));
        return r;
    }
    CampoNf &numero = e.cab.codPedidoDevol;
    if (!numero.habilitado || !e.cab.devolucaoVisivel || numero.vazio())
        return {};
    const QString campo = S("CodPedidoDevol");
    const QString t = tipoDevol(e);
    if (tipoDevolvivel(t)) {
        numero.texto = shell::FZeroEsquerda(numero.texto.trimmed(), 8);
        const std::optional<PedidoDevolvido> p =
            FLocalizaPedidoCDevol(e.conexao(), e.sessao().CodEmpresaAtual, t, QString(), numero.texto);
        if (!p)
            return recusa(S("Pedido não cadastrado!"), campo, TipoMensagem::Aviso, true);
        const QString manifesto =
            shell::FValorParametro(e.conexao(), "PARATLM", "CODOPERPRONTAENTRE").trimmed();
        const bool pedidoManifesto = !manifesto.isEmpty() && p->codOper == manifesto;
        if (FOperacaoDevolucaoManifesto(e) && !pedidoManifesto)
            return recusa(S("Pedido não pode ser devolvido pois não se trata de um pedido de manifesto."),
                          campo, TipoMensagem::Aviso, true);
        if (pedidoManifesto && !FOperacaoDevolucaoManifesto(e))
            return recusa(S("O pedido informado para devolução é um pedido de manifesto, porém o tipo de "
                            "operação indicado não é o mesmo configurado para esta devolução.\rem caso de "
                            "dúvidas entre em contato com o suporte KVZ."),
                          campo, TipoMensagem::Aviso, true);
        if (!p->faturado) {
            ResultadoCampo r = recusa(S("O pedido ") + numero.texto +
                                          S(" não pode ser devolvido, pois o mesmo não está faturado."),
                                      campo);
            r.acao = AcaoOpcao::CancelaOpcao; // the header's Cancel follows
            return r;
        }
        if (p->devVenda)
            return recusa(S("Este é um pedido de devolução. Por isso, ele não pode ser devolvido!"), campo,
                          TipoMensagem::Informacao, true);
        if (saida != SaidaCampo::Gravacao) {
            e.cab.vendedor.texto = p->codVendedor;
            if (e.cab.cliente.vazio()) {
                e.cab.cliente.texto = p->codCliente;
                e.cab.nomeCliente = p->nome;
            }
        }
    }
    ResultadoCampo r;
    if (FPedidoEmNFeAgrupada(e)) {
        r.avisa(
            S("O pedido de venda informado foi gerado em uma nota fiscal de vários pedidos.\rO código e o "
              "tipo de pedido de venda ficarão em branco para não gerar \rinconsistência nos itens a serem "
              "devolvidos, pois pode haver itens em outros \rpedidos relacionados."));
        e.cab.tipoPedidoDevol.texto.clear();
        numero.texto.clear();
        e.DevolucaoConferida = true;
    }
    return r;
}

db::Resultado FNotasEntradaDevolucao(const DigitacaoPedido &e)
{
    return e.conexao().consultar(
        S("SELECT NC.NUMERONF, NC.DT_EMISSAO, NC.DT_ENTRADA, NC.TOTALNF FROM NFENTRC NC WHERE NC.CODEMPRESA "
          "= :E "
          "AND NC.CODFORNEC = :F ORDER BY NC.DT_ENTRADA DESC, NC.NUMERONF"),
        {{S("E"), e.sessao().CodEmpresaAtual}, {S("F"), e.CodFornecCliente.trimmed()}});
}

ResultadoCampo FNotaEntradaEscolhida(DigitacaoPedido &e, const QString &numeroNf)
{
    CampoNf &numero = e.cab.codPedidoDevol;
    const QString campo = S("CodPedidoDevol");
    numero.texto = numeroNf.trimmed();
    if (numero.vazio())
        return recusa(S("O número da nota de entrada deve ser informado."), campo);
    const db::Resultado r = e.conexao().consultar(
        S("SELECT DESCBOLETA FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
        {{S("E"), e.sessao().CodEmpresaAtual},
         {S("F"), e.CodFornecCliente.trimmed()},
         {S("N"), numero.texto}});
    if (r.vazio())
        return recusa(S("Nota de entrada não localizada!"), campo, TipoMensagem::Aviso, true);
    ResultadoCampo ok;
    if (r.primeira().decimal(u"DESCBOLETA").sinal() > 0)
        ok.avisa(
            S("A nota fiscal a ser devolvida possui desconto fora NF, portanto o contas a pagar gerado pela "
              "mesma não sofrerá nenhuma alteração ao concluir a devolução. Neste caso, o contas a pagar "
              "da nota fiscal devolvida deverá ser ajustado manualmente no módulo de contas a pagar."));
    return ok;
}

ResultadoCampo CodPedidoDevolEntradaExit2(DigitacaoPedido &e)
{
    CampoNf &numero = e.cab.codPedidoDevol;
    numero.texto = numero.texto.trimmed();
    if (!numero.habilitado || !e.cab.devolucaoVisivel)
        return {};
    if (e.cab.cliente.vazio()) {
        numero.texto.clear();
        e.cab.cliente.texto.clear();
        return recusa(S("Você deverá especificar o cliente, primeiro!"), S("CodCliente"));
    }
    if (numero.vazio()) {
        ResultadoCampo r;
        r.abrePesquisa = true;
        return r;
    }
    return FNotaEntradaEscolhida(e, numero.texto);
}

ResultadoDevolucao FValidaItemDevolucao(DigitacaoPedido &e, const ItemDevolucaoCompra &item)
{
    if (!devCmp(e))
        return {};
    const QString numero = e.cab.codPedidoDevol.texto.trimmed();
    const QString grade = item.gradeProduto == 2 ? S("0000") : item.codGrade.left(4);
    const db::Resultado r = e.conexao().consultar(S("SELECT QUANTIDADE, QTDUNIDSAIDA FROM NFENTRI WHERE "
                                                    "CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = "
                                                    ":F AND CODPROD = :P AND CODGRADE = :G"),
                                                  {{S("E"), e.sessao().CodEmpresaAtual},
                                                   {S("N"), numero},
                                                   {S("F"), e.CodFornecCliente.trimmed()},
                                                   {S("P"), item.codProd},
                                                   {S("G"), grade}});
    if (r.vazio())
        return recusaItem(S("O produto ") + item.codProd + S(" - ") + item.descricao +
                              S(" não poderá ser devolvido pois não faz parte da nota fiscal de entrada") +
                              (numero.isEmpty() ? S(".") : S(" ") + numero + S(".")),
                          S("BtIncItem"), true);
    const std::optional<produtos::Produto> p = produtos::FLeProduto(e.conexao(), item.codProd);
    const QString unidEnt = p ? p->unidadeEnt.trimmed() : QString();
    const QString unidSaida = p ? p->unidadeSaida.trimmed() : QString();
    const db::Linha &l = r.primeira();
    const Decimal entrada =
        unidEnt == item.unidade.trimmed() ? l.decimal(u"QUANTIDADE") : l.decimal(u"QTDUNIDSAIDA");
    ItemDevolucaoCompra i = item;
    i.codGrade = grade;
    return FValidaQuantidadeDevolucao(e, i, unidSaida, unidEnt, entrada);
}

ResultadoDevolucao FValidaQuantidadeDevolucao(DigitacaoPedido &e, const ItemDevolucaoCompra &item,
                                              const QString &unidadeSaida, const QString &unidadeEnt,
                                              const Decimal &qtdEntrada)
{
    const QString numero = e.cab.codPedidoDevol.texto.trimmed();
    const QString unidade = item.unidade.trimmed();
    const db::Resultado anteriores = e.conexao().consultar(
        S("SELECT PI.UNIDADESAIDA, SUM(PI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC PC INNER JOIN PEDIDOI PI ON "
          "PI.CODEMPRESA = PC.CODEMPRESA AND PI.TIPOPEDIDO = PC.TIPOPEDIDO AND PI.CODPEDIDO = PC.CODPEDIDO "
          "AND "
          "PI.CODCLIENTE = PC.CODCLIENTE WHERE PC.CODEMPRESA = :E AND PC.CODPEDIDODEVOLUCAO = :N AND "
          "PC.TIPOPEDIDODEVOLUCAO = '01' AND PI.CODPROD = :P AND PI.CODGRADE = :G GROUP BY PI.CODPROD, "
          "PI.UNIDADESAIDA"),
        {{S("E"), e.sessao().CodEmpresaAtual},
         {S("N"), numero},
         {S("P"), item.codProd},
         {S("G"), item.codGrade}});
    Decimal devolvido;
    for (const db::Linha &l : anteriores) {
        const QString u = l.texto(u"UNIDADESAIDA").trimmed();
        if (u != unidade)
            return recusaItem(
                S("Não é possível continuar a devolução de compra com unidade diferente das "
                  "devoluções\ranteriores em relação a este produto na nota de entrada/pedido ") +
                    numero + S(".") + S("\r") + S("Deverá continuar utilizando a unidade \"") + u +
                    S("\" para este produto."),
                S("Unidade"), false);
        devolvido += l.decimal(u"QUANTIDADE");
    }
    if (unidade != unidadeEnt && unidade != unidadeSaida)
        return recusaItem(S("Não é possível fazer a devolução de compra com unidade diferente das unidades "
                            "originais do produto.\rDeverá ser utilizado apenas unidades iguais a \"") +
                              unidadeEnt + S("\" ou \"") + unidadeSaida +
                              S("\" para este produto nesta devolução de compra."),
                          S("Unidade"), false);
    const Decimal restante = qtdEntrada - (devolvido - item.quantidadeAnterior);
    if (restante.sinal() <= 0)
        return recusaItem(S("O Produto ") + item.codProd + S(" - ") + item.descricao +
                              S(" já foi devolvido."),
                          S("BtIncItem"), true);
    if (shell::FArredonda(2, item.quantidade) > shell::FArredonda(2, restante)) {
        ResultadoDevolucao r =
            recusaItem(S("A quantidade do produto ") + item.codProd + S(" - ") + item.descricao +
                           S(" a ser devolvida tem que ser menor ou igual a ") + formata(restante) + S("."),
                       S("Quantidade"), false);
        r.quantidade = restante;
        return r;
    }
    return {};
}

Decimal FVerificaDevolProduto(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                              const QString &codGrade, const QString &codProd, const QString &codPedido,
                              const Decimal &quantidade)
{
    const db::Resultado r = c.consultar(
        S("SELECT SUM(PI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC PC INNER JOIN PEDIDOI PI ON PI.CODEMPRESA = "
          "PC.CODEMPRESA AND PI.TIPOPEDIDO = PC.TIPOPEDIDO AND PI.CODPEDIDO = PC.CODPEDIDO AND PI.CODCLIENTE "
          "= "
          "PC.CODCLIENTE WHERE PC.CODEMPRESA = :E AND PC.CODPEDIDODEVOLUCAO = :P AND PC.TIPOPEDIDODEVOLUCAO "
          "= :T "
          "AND PI.CODPROD = :PR AND PI.CODGRADE = :G"),
        {{S("E"), codEmpresa},
         {S("P"), codPedido},
         {S("T"), tipoPedido},
         {S("PR"), codProd},
         {S("G"), codGrade}});
    return quantidade - (r.vazio() ? Decimal() : r.primeira().decimal(u"QUANTIDADE"));
}

std::optional<Decimal> FLocaLizaTrocaProduto(db::Conexao &c, const QString &codEmpresa,
                                             const QString &tipoPedido, const QString &codGrade,
                                             const QString &codProd, const QString &codPedido)
{
    const db::Resultado r = c.consultar(
        S("SELECT PI.CODPROD, SUM(PI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC PC INNER JOIN PEDIDOI PI ON "
          "PI.CODEMPRESA = PC.CODEMPRESA AND PI.TIPOPEDIDO = PC.TIPOPEDIDO AND PI.CODPEDIDO = PC.CODPEDIDO "
          "AND "
          "PI.CODCLIENTE = PC.CODCLIENTE WHERE PC.CODEMPRESA = :E AND PC.TIPOPEDIDO = :T AND "
          "PC.CODPEDIDOORIGINAL = :P AND PI.CODPROD = :PR AND PI.CODGRADE = :G GROUP BY PI.CODPROD"),
        {{S("E"), codEmpresa},
         {S("T"), tipoPedido},
         {S("P"), codPedido},
         {S("PR"), codProd},
         {S("G"), codGrade}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"QUANTIDADE");
}

Decimal FQuantidadeDevolvidaOutros(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                                   const QString &codGrade, const QString &codProd, const QString &codPedido,
                                   const QString &pedidoAtual)
{
    const db::Resultado r = c.consultar(
        S("SELECT SUM(PI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC PC INNER JOIN PEDIDOI PI ON PI.CODEMPRESA = "
          "PC.CODEMPRESA AND PI.TIPOPEDIDO = PC.TIPOPEDIDO AND PI.CODPEDIDO = PC.CODPEDIDO WHERE "
          "PC.CODEMPRESA = :E AND PC.CODPEDIDODEVOLUCAO = :P AND PC.TIPOPEDIDODEVOLUCAO = :T AND "
          "PI.CODPROD = :PR AND PI.CODGRADE = :G AND NOT (PC.TIPOPEDIDO = '51' AND PC.CODPEDIDO = :A)"),
        {{S("E"), codEmpresa},
         {S("P"), codPedido},
         {S("T"), tipoPedido},
         {S("PR"), codProd},
         {S("G"), codGrade},
         {S("A"), pedidoAtual.trimmed()}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"QUANTIDADE");
}

int FSeriaisSaidaPedido(db::Conexao &c, const QString &codEmpresa, const QString &codProd,
                        const QString &codPedido)
{
    const db::Resultado r = c.consultar(
        S("SELECT COUNT(*) AS QUANTSERIAIS FROM CONTSER WHERE TIPOMOV > '50' AND MOVATUAL = 'S' AND "
          "CODEMPRESA = :E AND CODPROD = :PR AND DOCUMENTO = :P"),
        {{S("E"), codEmpresa}, {S("PR"), codProd}, {S("P"), codPedido}});
    return r.vazio() ? 0 : int(r.primeira().decimal(u"QUANTSERIAIS").escalado(0));
}

} // namespace faturamento
