#include "billing/digitacao/ImportacaoComum.h"

#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/NumeracaoPedido.h"
#include "shell/db/Erros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

namespace faturamento::importacao {

std::optional<ResultadoImportacao> FConfereClienteFonte(const DigitacaoPedido &e, const Fonte &fonte)
{
    if (fonte.cliente.isEmpty())
        return recusa(
            S("O %1 que você deseja importar não é de um cliente cadastrado!\rVocê terá que colocar "
              "uma código de cliente no %1\rantes de fazer a importação.")
                .arg(fonte.nome));
    return FConfereMesmoCliente(e, fonte);
}

std::optional<ResultadoImportacao> FConfereMesmoCliente(const DigitacaoPedido &e, const Fonte &fonte)
{
    if (!e.cab.cliente.vazio() && shell::FZeroEsquerda(e.cab.cliente.texto.trimmed(), 8) != fonte.cliente)
        return recusa(
            S("O cliente do %1 é diferente do cliente que você já informou!\rA importação não será efetuada!")
                .arg(fonte.nome));
    return std::nullopt;
}

void PAvisaVendedorEPrazo(const DigitacaoPedido &e, const Fonte &fonte, std::vector<shell::Aviso> &avisos)
{
    if (!e.cab.vendedor.vazio() && e.cab.vendedor.texto.trimmed() != fonte.vendedor)
        avisos.push_back(
            {shell::TipoMensagem::Aviso, S("O vendedor do %1 é diferente do vendedor que você já "
                                           "informou!\rO sistema irá considerar o vendedor do %1!")
                                             .arg(fonte.nome)});
    if (!e.cab.prazo.vazio() && !fonte.prazo.isEmpty() && e.cab.prazo.texto.trimmed() != fonte.prazo)
        avisos.push_back({shell::TipoMensagem::Aviso, S("O prazo do %1 é diferente do prazo que você já "
                                                        "informou!\rO sistema irá considerar o prazo do %1!")
                                                          .arg(fonte.nome)});
}

void PAvisaDescontoNegativo(const Fonte &fonte, std::vector<shell::Aviso> &avisos)
{
    avisos.push_back(
        {shell::TipoMensagem::Informacao,
         S("O desconto informado no %1 é negativo. Esse desconto será desconsiderado.").arg(fonte.nome)});
}

shell::Recusa FChecaClienteFonte(DigitacaoPedido &e, const QString &cliente, const QString &nota,
                                 std::vector<shell::Aviso> &avisos)
{
    e.cab.cliente.texto = cliente;
    e.AvisoImportacao = nota;
    const bool habilitado = e.cab.cliente.habilitado;
    e.cab.cliente.habilitado = true;
    ResultadoCampo r = CodClienteExit2(e, SaidaCampo::Gravacao);
    e.cab.cliente.habilitado = habilitado;
    e.AvisoImportacao.clear();
    avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
    r.avisos.clear();
    if (r.recusada())
        e.cab.cliente.texto.clear();
    return r;
}

QString FCfopDoProduto(const DigitacaoPedido &e, const db::Linha &produto)
{
    const QString cfopProduto = e.colunaCliente("ESTADO") != e.sessao().UFFilialAtual.trimmed()
                                    ? produto.texto(u"CFOPFORAUF")
                                    : produto.texto(u"CFOPDENTROUF");
    return FCFOPPadraoProduto(cfopProduto, e.cab.cfopCabec, e.cab.cfopCabec2);
}

ResultadoImportacao FRecusaFalha(const Fonte &fonte, const QString &porque)
{
    ResultadoImportacao r = recusa(fonte.erro + porque);
    r.cancelaCabecalho = fonte.cancelaCabecalho;
    return r;
}

void PGravaComponentesImportados(db::Conexao &c, const QString &filial, const QString &pedido,
                                 const QString &codKit, const db::Resultado &componentes)
{
    for (const db::Linha &k : componentes)
        c.executar(S("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                     "PRECOVENDA) VALUES (:E, '51', :P, :K, :C, :Q, :V)"),
                   {{S("E"), filial},
                    {S("P"), pedido},
                    {S("K"), codKit},
                    {S("C"), k.texto(u"CODPROD").trimmed()},
                    {S("Q"), k.valor(u"QUANTIDADE")},
                    {S("V"), k.valor(u"PRECOUNIT")}});
}

GravacaoImportacao FGravaImportacao(DigitacaoPedido &e, const Fonte &fonte, const QString &numero,
                                    const std::function<void(const QString &pedido)> &extras)
{
    db::Conexao &c = e.conexao();
    const ParametrosEntrada &par = e.parametros();
    const CabecalhoNf antes = e.cab;
    auto unidade = [&](const QString &n) {
        shell::PExecutaUnidade(c, [&] {
            e.cab = antes;
            if (!n.isEmpty())
                e.cab.pedido.texto = n;
            e.opcaoCab = shell::ModoTela::Inclusao;
            PGravaCamposPedidoC(e);
            extras(e.cab.pedido.texto.trimmed());
        });
    };
    try {
        const bool numera =
            par.numerarPedAuto == u"S" || (par.numerarPedAuto != u"N" && antes.pedido.vazio());
        if (numera)
            return {FGravaPedidoNumerado(c, e.conexaoNf(), e.sessao().CodEmpresaAtual,
                                         !par.numeracaoSemConferencia, unidade),
                    std::nullopt};
        unidade(numero);
        return {numero, std::nullopt};
    } catch (const shell::ErroNegocio &x) {
        e.cab = antes;
        return {QString(), FRecusaFalha(fonte, x.texto())};
    } catch (const db::ErroBanco &x) {
        e.cab = antes;
        return {QString(), FRecusaFalha(fonte, x.mensagem())};
    }
}

ResultadoImportacao FMostraImportado(DigitacaoPedido &e, const QString &numero,
                                     std::vector<shell::Aviso> avisos)
{
    e.FAbrePedidoC(numero);
    e.opcaoCab = shell::ModoTela::Consulta;
    e.VoltaConsCab();
    ResultadoImportacao r;
    r.avisos = std::move(avisos);
    r.importado = true;
    return r;
}

} // namespace faturamento::importacao
