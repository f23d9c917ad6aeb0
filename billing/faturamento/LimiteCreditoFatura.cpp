#include "LimiteCreditoFatura.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

using shell::Recusa;
using shell::TipoMensagem;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

const QString CrLf = QStringLiteral("\r\n");

QString esq(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '));
}

QString dir(const QString &s, int n)
{
    return s.rightJustified(n, QLatin1Char(' '));
}

// A number as a float field shows it unformatted: no fixed decimals, the decimal comma.
QString geral(const Decimal &v)
{
    QString t = v.texto(4, QLatin1Char(','));
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(',')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? S("0") : t;
}

QString valor2(const Decimal &v)
{
    return shell::FFormataNumero(S("0.00"), v).trimmed();
}

QString mensagemLimite(const EntradaLimiteCredito &e, const Decimal &limite, const Decimal &credito,
                       const QString &ultima)
{
    return QStringList{S("O valor deste documento ultrapassou o limite de crédito do cliente"),
                       QLatin1Char('"') + e.codCliente + S(" - ") + e.nomeCliente + QLatin1Char('"') +
                           QLatin1Char('.'),
                       S("Seu limite total é de R$ ") + valor2(limite),
                       S("Seu limite disponível é de R$ ") + valor2(credito), ultima}
        .join(QLatin1Char('\r'));
}

} // namespace

ParametrosLimiteCredito FCarregaParametrosLimiteCredito(db::Conexao &conexao)
{
    ParametrosLimiteCredito p;
    p.checaLimiteCliente =
        shell::FValorParametro(conexao, "PARAFAT", "CHECALIMITECLIENTE").trimmed().toUpper();
    p.clienteAtrasoNF = shell::FValorParametro(conexao, "PARAFAT", "CLIENTEATRASONF").trimmed().toInt();
    p.atrasoAVista =
        shell::FValorParametro(conexao, "PARANF", "TRATACLIENTEATRASONFAVISTA").trimmed().toUpper() ==
        QLatin1String("S");
    return p;
}

bool FVendaAPrazo(db::Conexao &conexao, const EntradaLimiteCredito &e)
{
    const QString prazo = e.codPrazo.trimmed();
    if (prazo.isEmpty())
        return e.parcelaDigitada;
    const std::optional<cadastros::CondicaoPrazos> c = cadastros::FCondicaoPrazos(conexao, prazo);
    if (!c)
        return false;
    const std::int64_t dias = c->numParcelas > 0 ? c->numParcelas * 30 : c->somaSetePrazos;
    return dias > 0;
}

bool FClienteComAtraso(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                       const QDate &dataMovimento)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT COUNT(CODDOCTO) AS NUMDIVIDAS FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE "
          "= "
          ":PCODCLIENTE AND SITUACAO IN ('1', '3', '5') AND DT_VENCIMENTO < :PDATA"),
        {{S("PCODEMPRESA"), codEmpresa}, {S("PCODCLIENTE"), codCliente}, {S("PDATA"), dataMovimento}});
    return !r.vazio() && r.primeira().inteiro(u"NUMDIVIDAS") > 0;
}

Decimal FValorDocsPedidoImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                  const QString &codCliente, const QString &codPedido)
{
    const std::optional<db::Linha> p = pedidos::FLeCabecalho(
        conexao, {codEmpresa, tipoPedido, codPedido}, {S("TIPOPEDIDOIMPORTADO"), S("CODPEDIDOIMPORTADO")});
    if (!p)
        return {};
    const QString tipo = p->texto(u"TIPOPEDIDOIMPORTADO").trimmed();
    const QString codigo = p->texto(u"CODPEDIDOIMPORTADO").trimmed();
    if (tipo.isEmpty() || codigo.isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(
        S("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORDESC, 0) - COALESCE(VALORDEVOL, 0)) AS VALOR "
          "FROM "
          "DOCUREC WHERE NUMDOCORIG = :PNUMDOCORIG AND CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = "
          ":PCODCLIENTE"),
        {{S("PNUMDOCORIG"), tipo + codigo}, {S("PCODEMPRESA"), codEmpresa}, {S("PCODCLIENTE"), codCliente}});
    return r.vazio() || r.primeira().nulo(u"VALOR") ? Decimal() : r.primeira().decimal(u"VALOR");
}

VerificacaoLimite FChecaLimiteCredito(db::Conexao &conexao, const EntradaLimiteCredito &e,
                                      const RespostasLimiteCredito &r)
{
    VerificacaoLimite v;
    const ParametrosLimiteCredito &p = e.parametros;
    const bool aPrazo = FVendaAPrazo(conexao, e);
    const bool checaLimite =
        p.checaLimiteCliente == QLatin1String("S") || p.checaLimiteCliente == QLatin1String("P");
    if (aPrazo && e.geraRec && checaLimite && !r.limiteLiberado) {
        const db::Resultado c = conexao.consultar(
            S("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:PCODEMPRESA, :PCODCLIENTE)"),
            {{S("PCODEMPRESA"), e.codEmpresa}, {S("PCODCLIENTE"), e.codCliente}});
        const Decimal limite = c.vazio() ? Decimal() : c.primeira().decimal(u"PLIMITE");
        const Decimal credito = c.vazio() ? Decimal() : c.primeira().decimal(u"PCREDITO");
        const Decimal importado =
            FValorDocsPedidoImportado(conexao, e.codEmpresa, S("51"), e.codCliente, e.codPedido);
        if (limite > Decimal(0) && e.valorNotaFiscal > credito + importado) {
            if (p.checaLimiteCliente == QLatin1String("P")) {
                v.recusa = Recusa::de(
                    mensagemLimite(e, limite, credito, S("O sistema não irá gerar este documento.")), {},
                    TipoMensagem::Informacao);
                v.cancelaForm = true;
            } else {
                v.recusa = Recusa::de(
                    mensagemLimite(
                        e, limite, credito,
                        S("Informe a senha de liberação ou utilize a forma de pagamento à vista.")),
                    S("BtOk"), TipoMensagem::Informacao);
                v.liberacao = kCodSenhaLimiteCredito;
            }
            return v;
        }
    }
    if (!aPrazo && !p.atrasoAVista)
        return v;
    if (!e.geraRec || p.clienteAtrasoNF < 1 ||
        !FClienteComAtraso(conexao, e.codEmpresa, e.codCliente, e.dataMovimento))
        return v;
    switch (p.clienteAtrasoNF) {
    case 1:
        v.recusa.avisa(kMsgClienteComAtraso, TipoMensagem::Aviso);
        break;
    case 2:
        v.recusa = Recusa::de(kMsgReceberClienteAtraso, {}, TipoMensagem::Informacao);
        v.cancelaForm = true;
        break;
    case 3:
        if (r.atrasoLiberado)
            break;
        if (!r.informaSenhaAtraso)
            v.pergunta = kPerguntaSenhaClienteAtraso;
        else if (!*r.informaSenhaAtraso)
            v.cancelaForm = true;
        else
            v.liberacao = kCodSenhaClienteAtraso;
        break;
    default:
        break;
    }
    return v;
}

DadosRequisicaoFatura FDadosRequisicaoFatura(db::Conexao &conexao, const EntradaRequisicaoFatura &e,
                                             int codigo)
{
    DadosRequisicaoFatura d;
    d.codigo = codigo;
    d.usuario = e.usuario;
    d.codCliente = e.codCliente;
    d.codPrazo = e.codPrazo.trimmed();
    d.descontoVlr = e.descontoVlr;
    d.descontoPerc = e.descontoPerc;
    d.valorNotaFiscal = e.valorNotaFiscal;
    if (const std::optional<db::Linha> c =
            pedidos::FLeCabecalho(conexao, {e.codEmpresa, S("51"), e.codPedido},
                                  {S("CODVENDEDOR"), S("DATAPEDIDO"), S("CODTVENDA")})) {
        const db::Linha &l = *c;
        d.codVendedor = l.texto(u"CODVENDEDOR").trimmed();
        if (!d.codVendedor.isEmpty())
            d.nomeVendedor = shell::nomePorCodigo(conexao, shell::pesquisaVendedores(), d.codVendedor);
        if (!l.nulo(u"DATAPEDIDO"))
            d.dataPedido = l.data(u"DATAPEDIDO").toString(S("dd/MM/yyyy"));
        d.codTVenda = l.texto(u"CODTVENDA").trimmed();
        if (!d.codTVenda.isEmpty()) {
            const db::Resultado t =
                conexao.consultar(S("SELECT DESCRICAO FROM TIPOVENDA WHERE CODTVENDA = :PCODTVENDA"),
                                  {{S("PCODTVENDA"), d.codTVenda}});
            if (!t.vazio())
                d.descTVenda = t.primeira().texto(u"DESCRICAO").trimmed();
        }
    }
    if (const std::optional<clientes::DadosCliente> cli = clientes::leCliente(conexao, e.codCliente)) {
        d.nomeCliente = cli->nome.trimmed();
        d.limiteCredito = cli->limiteCredito;
    }
    if (!d.codPrazo.isEmpty())
        if (const auto cond = cadastros::FCondicaoPrazos(conexao, d.codPrazo))
            d.descPrazo = cond->descricao.trimmed();
    for (const db::Linha &l : pedidos::FLeColunas(
             conexao, pedidos::Tabela::Itens, {e.codEmpresa, S("51"), e.codPedido},
             {S("CODPROD"), S("UNIDADESAIDA"), S("CODGRADE"), S("QUANTIDADE"), S("PRECOUNIT")}, {},
             {S("CODPROD"), S("CODGRADE")})) {
        seguranca::ItemRequisicao i;
        i.codigo = l.texto(u"CODPROD").trimmed();
        i.unidade = l.texto(u"UNIDADESAIDA").trimmed();
        i.grade = l.texto(u"CODGRADE").trimmed();
        const Decimal q = l.decimal(u"QUANTIDADE"), pu = l.decimal(u"PRECOUNIT");
        i.quantidade = geral(q);
        i.preco = geral(pu);
        i.total = geral(q * pu);
        if (const std::optional<produtos::Produto> prod = produtos::FLeProduto(conexao, i.codigo)) {
            i.descricao = prod->descricao.trimmed();
            i.referencia = prod->referencia.trimmed();
        }
        d.itens.push_back(i);
    }
    for (const db::Linha &l : conexao.consultar(
             S("SELECT COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
               "COALESCE(VALORDEVOL, 0) AS ABERTO, DT_VENCIMENTO FROM DOCUREC WHERE CODCLIENTE = "
               ":PCODCLIENTE AND "
               "SITUACAO IN ('1', '3', '5')"),
             {{S("PCODCLIENTE"), e.codCliente}})) {
        const Decimal v = l.decimal(u"ABERTO");
        d.valorAberto += v;
        if (!l.nulo(u"DT_VENCIMENTO") && l.data(u"DT_VENCIMENTO") < e.dataMovimento)
            d.totalAtraso += v;
    }
    return d;
}

QString FMontaDadosRequis(const DadosRequisicaoFatura &d)
{
    const auto valor = [](const char *rotulo, const QString &texto) {
        return S(rotulo) + S("     ") + dir(texto, 10);
    };
    QStringList l;
    l << S("Nº. Liberação: ") + seguranca::FCodigoLiberacaoTexto(d.codigo);
    l << S("Usuário......: ") + d.usuario;
    if (!d.codTVenda.isEmpty())
        l << S("Tipo Venda...: ") + d.codTVenda + S(" - ") + d.descTVenda;
    l << QString();
    l << S("Vendedor.....: ") + esq(d.codVendedor, 8) + QLatin1Char(' ') + esq(d.nomeVendedor, 50);
    l << S("Data Pedido..: ") + esq(d.dataPedido, 8) + QLatin1Char(' ');
    l << S("Cliente......: ") + esq(d.codCliente, 8) + QLatin1Char(' ') + esq(d.nomeCliente, 50);
    l << QString();
    seguranca::DadosRequisicaoVenda itens;
    itens.itens = d.itens;
    seguranca::PLinhasItensRequisicao(l, itens, false);
    l << QString();
    l << valor("Desconto Vlr...:", d.descontoVlr);
    l << valor("% Desconto.....:", d.descontoPerc);
    l << QString();
    l << S("Prazo.......:           ") + esq(d.codPrazo, 3) + QLatin1Char(' ') + esq(d.descPrazo, 30);
    l << valor("Limite de crédito .:", geral(d.limiteCredito));
    l << valor("Valor em aberto....:", geral(d.valorAberto));
    l << valor("Disponível.........:", geral(d.limiteCredito - d.valorAberto));
    l << valor("Total em atraso....:", geral(d.totalAtraso));
    l << QString();
    l << valor("Total da nota......:", d.valorNotaFiscal);
    return l.join(CrLf) + CrLf;
}

} // namespace faturamento
