#include "billing/variospedidos/FaturaVariosPedidos.h"

#include "billing/faturamento/EstoqueFatura.h"
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/LayoutNota.h"
#include "billing/faturamento/LinhasNota.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/SeriesNota.h"
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/ChecagemCliente.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The two exclusions of the search, on the order of alias P: a valid invoice of its own, or a valid
// invoice of several orders that links it.
const char *kSemNotaValida =
    "NOT EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO "
    "AND N.CODPEDIDO = P.CODPEDIDO AND COALESCE(N.CANCELADO, 'N') <> 'S') AND NOT EXISTS (SELECT 1 FROM "
    "NFEPEDI L JOIN NFSAIDC N ON N.CODEMPRESA = L.CODEMPRESA AND N.NUMNF = L.NUMNF AND N.SERIE = L.SERIE "
    "WHERE L.CODEMPRESA = P.CODEMPRESA AND L.TIPOPEDIDO = P.TIPOPEDIDO AND L.CODPEDIDO = P.CODPEDIDO AND "
    "COALESCE(N.CANCELADO, 'N') <> 'S')";

Decimal dec(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) && !l.nulo(coluna) ? l.decimal(coluna) : Decimal();
}

QString txt(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) ? l.texto(coluna).trimmed() : QString();
}

bool comecaPorCodigoLivre(const QString &codProd)
{
    return codProd.startsWith(QLatin1Char('P')) || codProd.startsWith(QLatin1Char('S'));
}

// Goods or service, from the order that opened the line: a registered product by its kind; one typed
// without register ("P" or "S") by the product of that code when there is one, else by its letter.
bool ehServico(db::Conexao &cx, const pedidos::ChavePedido &pedido, const QString &codProd)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(cx, codProd);
    if (!comecaPorCodigoLivre(codProd))
        return p && p->tipoProd.trimmed().toUpper() == QLatin1String("S");
    if (p)
        return p->tipoProd.trimmed().toUpper() == QLatin1String("S");
    return codProd.startsWith(QLatin1Char('S')) &&
           pedidos::FExiste(cx, pedidos::Tabela::NaoCadastrados, pedido, {{S("CODPROD"), codProd}});
}

// The invoice being written and the run's place in it.
struct Escrita
{
    Escrita(db::Conexao &c, db::Transacao &t, const shell::Sessao &s, const JanelaVariosPedidos &j,
            ContextoNumeracaoNF n)
        : cx(c), tr(t), sessao(s), janela(j), ctxNum(std::move(n))
    {
    }
    db::Conexao &cx;
    db::Transacao &tr;
    const shell::Sessao &sessao;
    const JanelaVariosPedidos &janela;
    ContextoNumeracaoNF ctxNum;
    QString cfop, nop;
    int decimais = 2;
    int tipoArredondamento = 0;
    bool notaUnica = false;
    QString numero;
    bool novoNumero = true;
    int pagina = 1;
    int usadas = 0;
    TotaisVariosPedidos totais;
    QStringList numeros;
    std::function<void(const QString &)> aposNota;

    void garanteNumero()
    {
        if (!novoNumero)
            return;
        numero = FProximoNumeroNF(tr, ctxNum);
        const db::Resultado r = cx.consultar(
            S("SELECT FIRST 1 1 AS HA FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
            {{S("E"), sessao.CodEmpresaAtual}, {S("N"), numero}, {S("S"), janela.serie}});
        if (!r.vazio())
            throw shell::ErroNegocio(S("Atenção a NF de Nº ") + numero + S(" já está cadastrada!") +
                                     S("\rModifique o nº da NF no parâmetro."));
        numeros << numero;
        novoNumero = false;
    }

    void escreve(const LinhaItens &l)
    {
        ItemNota i;
        i.codEmpresa = sessao.CodEmpresaAtual;
        i.numNf = numero;
        i.serie = janela.serie;
        i.codProd = l.codProd;
        i.codGrade = l.codGrade;
        i.precoUnit = l.precoMedio();
        i.quantidade = l.quantidade;
        i.codTribut = l.codTribut;
        i.aliqIpi = l.aliqIpi;
        i.aliqIcm = l.aliqIcm;
        i.baseIcm = l.baseIcm;
        i.aliqIss = l.aliqIss;
        i.cfop = cfop;
        i.pagina = pagina;
        PGravaItemNotaSaida(cx, i);
        PSomaLinha(totais, l, decimais, tipoArredondamento);
    }

    // Ends an invoice or a page: the header when every invoice has its own or the lines are over.
    void fecha(bool ultima)
    {
        if (!notaUnica || ultima) {
            CabecalhoNota c;
            c.codEmpresa = sessao.CodEmpresaAtual;
            c.numNf = numero;
            c.serie = janela.serie;
            c.codPedido.clear();
            c.tipoPedido.clear();
            c.dtEmissao = janela.dtEmissao;
            c.codCliente = janela.codCliente;
            c.codOper = janela.codOper;
            c.codTranspt = janela.codTranspt;
            c.codPrazo = janela.codPrazo;
            c.nop = nop.left(9);
            c.descontoVlr = janela.descontoVlr;
            c.observacao = janela.observacao.left(250);
            c.dadosAdic = janela.dadosAdic;
            c.totalIcm = totais.totalIcm;
            c.baseIcm = totais.baseIcm;
            c.totalIpi = totais.totalIpi;
            c.totalIss = totais.totalIss;
            c.baseIss = totais.baseIss;
            // The column holds one rate: the first of the list.
            c.aliquotaIss = Decimal::deTexto(totais.aliquotasIss.section(QLatin1Char('/'), 0, 0)
                                                 .replace(QLatin1Char(','), QLatin1Char('.')))
                                .value_or(Decimal());
            c.totalNf = shell::FArredonda(decimais, totais.totalNf) - janela.descontoVlr;
            PGravaCabecalhoNota(cx, c);
            PRateiaDescontoNota(cx, c.codEmpresa, c.numNf, c.serie);
            if (aposNota)
                aposNota(numero);
            totais = {};
            novoNumero = true;
        }
        usadas = 0;
        ++pagina;
    }
};

// Without a services section: each line takes its serial and exchange lines and one of its own.
void distribuiSemServicos(Escrita &e, std::vector<LinhaItens> &linhas, int capacidade)
{
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        LinhaItens &l = linhas[i];
        const TextoQuebrado s = FQuebraSeries(l.series);
        const TextoQuebrado p = FQuebraPermutas(l.permutas);
        l.series = s.texto;
        l.permutas = p.texto;
        const int precisa = s.linhas + p.linhas + 1;
        if (e.usadas > 0 && e.usadas + precisa > capacidade)
            e.fecha(false);
        // A line longer than a whole form still goes on one of its own.
        e.garanteNumero();
        e.escreve(l);
        e.usadas += precisa;
        const bool ultima = i + 1 == linhas.size();
        if (e.usadas >= capacidade || ultima)
            e.fecha(ultima);
    }
}

// With a services section: each invoice takes so many goods lines and so many service lines.
void distribuiComServicos(Escrita &e, const std::vector<LinhaItens> &linhas, int capItens, int capServicos)
{
    const std::size_t n = linhas.size();
    std::size_t g = 0, s = 0;
    const auto proxima = [&](std::size_t &i, bool servico) {
        while (i < n && linhas[i].servico != servico)
            ++i;
    };
    proxima(g, false);
    proxima(s, true);
    while (g < n || s < n) {
        e.garanteNumero();
        for (int k = 0; k < capItens && g < n; ++k) {
            e.escreve(linhas[g]);
            ++g;
            proxima(g, false);
        }
        for (int k = 0; k < capServicos && s < n; ++k) {
            e.escreve(linhas[s]);
            ++s;
            proxima(s, true);
        }
        e.fecha(g >= n && s >= n);
    }
}

} // namespace

QDate FDataInicialPadrao()
{
    return QDate(1950, 1, 1);
}

QDate FDataFinalPadrao()
{
    return QDate(2999, 1, 1);
}

std::vector<PedidoListado> FLocalizaPedidos(db::Conexao &conexao, const QString &codEmpresa,
                                            const QString &codCliente, const QDate &inicio, const QDate &fim)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, P.TOTALPEDIDO FROM PEDIDOC P JOIN CDOPERC O ON "
          "O.CODOPER = P.CODOPER WHERE P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE AND "
          "P.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2 AND P.FATURADO = 'S' AND COALESCE(P.CODPEDIDOVENDA, '') "
          "= "
          "'' AND O.ATUALEST = 'S' AND ") +
            S(kSemNotaValida) + S(" ORDER BY P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO"),
        {{S("PCODEMPRESA"), codEmpresa},
         {S("PCODCLIENTE"), codCliente},
         {S("PDATA1"), inicio},
         {S("PDATA2"), fim}});
    std::vector<PedidoListado> v;
    for (const db::Linha &l : r)
        v.push_back({l.texto(u"TIPOPEDIDO"), l.texto(u"CODPEDIDO"), l.data(u"DATAPEDIDO"),
                     dec(l, u"TOTALPEDIDO"), false});
    return v;
}

void PLocalizaPedidos(db::Conexao &conexao, const QString &codEmpresa, JanelaVariosPedidos &janela)
{
    if (!janela.dataIni)
        janela.dataIni = FDataInicialPadrao();
    if (!janela.dataFim)
        janela.dataFim = FDataFinalPadrao();
    janela.pedidos =
        FLocalizaPedidos(conexao, codEmpresa, janela.codCliente, *janela.dataIni, *janela.dataFim);
}

std::optional<PedidosDaFatura> FLocalizaPorFatura(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &numFatura)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT F.CODCLIENTE, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, P.DESCONTOPERC, P.DESCONTOVLR, "
          "P.FRETE, P.OUTRASDESPESAS, P.SEGURO, P.TIPOFRETE, P.VLRACRESCIMO, P.DESCONTOTROCA FROM "
          "DOCURECFATURA F JOIN PEDIDOC P ON P.CODEMPRESA = F.CODEMPRESA AND P.CODCLIENTE = F.CODCLIENTE AND "
          "P.TIPOPEDIDO || P.CODPEDIDO = F.NUMDOCORIG WHERE F.CODEMPRESA = :PCODEMPRESA AND F.FATURA = "
          ":PNUMFATURA AND ") +
            S(kSemNotaValida) + S(" ORDER BY P.CODEMPRESA, P.CODPEDIDO, P.TIPOPEDIDO"),
        {{S("PCODEMPRESA"), codEmpresa},
         {S("PNUMFATURA"), numFatura.trimmed().rightJustified(8, QLatin1Char('0'))}});
    if (r.vazio())
        return std::nullopt;
    PedidosDaFatura f;
    f.codCliente = r.primeira().texto(u"CODCLIENTE").trimmed();
    const int decimais = shell::FDecimaisValorNota(conexao);
    for (const db::Linha &l : r) {
        shell::TotalPedidoArgs a;
        a.codEmpresa = codEmpresa;
        a.tipoPedido = l.texto(u"TIPOPEDIDO");
        a.codPedido = l.texto(u"CODPEDIDO");
        a.aplicaDesconto = true;
        a.descontoPerc = dec(l, u"DESCONTOPERC");
        a.descontoVlr = dec(l, u"DESCONTOVLR");
        a.frete = dec(l, u"FRETE");
        a.outrasDespesas = dec(l, u"OUTRASDESPESAS");
        a.seguro = dec(l, u"SEGURO");
        a.tipoFrete = txt(l, u"TIPOFRETE");
        a.decimais = decimais;
        a.incluiIPI = true;
        const Decimal valor =
            shell::FTotalPedido(conexao, a) + dec(l, u"VLRACRESCIMO") - dec(l, u"DESCONTOTROCA");
        f.pedidos.push_back({a.tipoPedido, a.codPedido, l.data(u"DATAPEDIDO"), valor, true});
    }
    return f;
}

void PJuntaPedidosDaFatura(std::vector<PedidoListado> &grade, const std::vector<PedidoListado> &daFatura)
{
    for (const PedidoListado &p : daFatura) {
        bool achou = false;
        for (PedidoListado &g : grade)
            if (g.codPedido == p.codPedido) {
                g.marcado = true;
                achou = true;
                break;
            }
        if (!achou) {
            grade.push_back(p);
            grade.back().marcado = true;
        }
    }
}

bool FPedidoJaFaturado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                       const QString &codPedido)
{
    const db::Resultado s = conexao.consultar(
        S("SELECT 1 AS HA FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = :E "
          "AND "
          "N.TIPOPEDIDO = :T AND N.CODPEDIDO = :P AND COALESCE(N.CANCELADO, 'N') <> 'S') OR EXISTS (SELECT 1 "
          "FROM NFEPEDI L JOIN NFSAIDC N ON N.CODEMPRESA = L.CODEMPRESA AND N.NUMNF = L.NUMNF AND N.SERIE = "
          "L.SERIE WHERE L.CODEMPRESA = :E AND L.TIPOPEDIDO = :T AND L.CODPEDIDO = :P AND "
          "COALESCE(N.CANCELADO, 'N') <> 'S')"),
        {{S("E"), codEmpresa}, {S("T"), tipoPedido}, {S("P"), codPedido}});
    return !s.vazio();
}

QString FTextoValorGrade(const Decimal &valor)
{
    return shell::FFormataNumero(S("###,##0.00"), valor).trimmed();
}

QString FTextoValorPesquisado(const QString &digitado, bool &numero)
{
    const std::optional<Decimal> v = shell::FLeNumeroDigitado(digitado);
    numero = v.has_value();
    return v ? FTextoValorGrade(*v) : digitado;
}

int FLocalizaPorValor(const std::vector<PedidoListado> &pedidos, const QString &textoValor)
{
    for (std::size_t i = 0; i < pedidos.size(); ++i)
        if (FTextoValorGrade(pedidos[i].valor) == textoValor)
            return int(i);
    return -1;
}

Decimal FTotalSelecionado(const std::vector<PedidoListado> &pedidos)
{
    Decimal t;
    for (const PedidoListado &p : pedidos)
        if (p.marcado)
            t += p.valor;
    return t;
}

QString PPedidosObs(const std::vector<PedidoListado> &pedidos, int porLinha)
{
    QString texto = S("Pedidos: \r\n");
    int naLinha = 0;
    for (const PedidoListado &p : pedidos) {
        if (naLinha >= porLinha && porLinha > 0) {
            texto += S("\r\n");
            naLinha = 0;
        }
        if (p.marcado) {
            texto += p.codPedido + S(", ");
            ++naLinha;
        }
    }
    if (texto.trimmed().size() <= QStringLiteral("Pedidos:").size())
        return {};
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

int FPedidosPorLinhaObs(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(S("SELECT FIRST 1 TAMANHO FROM TABULANF WHERE NOME = :PNOME"),
                                              {{S("PNOME"), S("Tamanho Obs")}});
    if (r.vazio() || r.primeira().nulo(u"TAMANHO"))
        return 4;
    return int(shell::FTruncaDecimais(0, r.primeira().decimal(u"TAMANHO") / Decimal(10)).parteInteira());
}

std::optional<QString> FPegaNumNF(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(S("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = :PCODEMPRESA"),
                                              {{S("PCODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    return QString::number(r.primeira().nulo(u"NUMNF") ? 0 : r.primeira().inteiro(u"NUMNF"))
        .rightJustified(8, QLatin1Char('0'));
}

FaturaVariosPedidos::FaturaVariosPedidos(db::Conexao &conexao, shell::Sessao sessao)
    : m_conexao(conexao), m_sessao(std::move(sessao))
{
}

ConferenciaVariosPedidos FaturaVariosPedidos::confere(const JanelaVariosPedidos &j,
                                                      bool creditoLiberado) const
{
    ConferenciaVariosPedidos c;
    const auto recusa = [&c](const QString &texto, const QString &campo, bool limpa = false) {
        static_cast<shell::Recusa &>(c) = shell::Recusa::de(texto, campo);
        c.limpaCampo = limpa;
        return c;
    };
    const std::optional<cadastros::OperacaoCadastrada> op =
        cadastros::FOperacaoCadastrada(m_conexao, j.codOper.trimmed());
    const QString tipo = op ? op->tipo.trimmed() : QString();
    if (!op || tipo.size() != 1 || tipo < QLatin1String("1") || tipo > QLatin1String("4"))
        return recusa(kMsgOperacaoInvalidaVarios, S("CodOper"), true);
    if (op->geraRec.trimmed().toUpper() == QLatin1String("S"))
        return recusa(kMsgOperacaoGeraReceber, S("CodOper"), true);
    if (op->atualEst.trimmed().toUpper() == QLatin1String("S"))
        return recusa(kMsgOperacaoGeraEstoque, S("CodOper"), true);
    if (j.pedidos.empty())
        return recusa(kMsgNenhumPedidoLocalizado, {});
    if (!creditoLiberado) {
        shell::CampoCodigo campo{j.codCliente, true};
        const shell::Recusa credito = shell::FValidaCreditoCliente(m_conexao, m_sessao, campo, Decimal());
        if (credito.recusada()) {
            static_cast<shell::Recusa &>(c) = credito;
            c.pedeLiberacaoCredito = true;
            return c;
        }
    }
    const std::optional<clientes::DadosCliente> cliente = clientes::leCliente(m_conexao, j.codCliente);
    if (cliente && cliente->limiteCredito > Decimal() &&
        FTotalSelecionado(j.pedidos) > cliente->limiteCredito) {
        recusa(kMsgLimiteVariosPedidos, {});
        c.bloqueiaFaturamento = true;
        return c;
    }
    bool algum = false;
    for (const PedidoListado &p : j.pedidos)
        algum = algum || p.marcado;
    if (!algum)
        return recusa(kMsgNenhumPedidoMarcado, {});
    if (j.codPrazo.trimmed().isEmpty() && !j.vencEspecifico)
        return recusa(kMsgPrazoEmBranco, S("VencEspecifico"));
    const LayoutItensNota layout =
        FCarregaLayoutItensNota(m_conexao, S("TABULANF"), m_sessao.CodEmpresaAtual);
    const LinhasDaNota linhas = FLinhasDaNota(layout, 0, false);
    if (linhas.recusa.recusada()) {
        static_cast<shell::Recusa &>(c) = linhas.recusa;
        c.campo = S("BtCancelar");
        return c;
    }
    return c;
}

ResultadoVariosPedidos FaturaVariosPedidos::fatura(const JanelaVariosPedidos &j, bool creditoLiberado)
{
    db::Conexao &cx = m_conexao;
    const shell::Sessao &s = m_sessao;
    const QString &empresa = s.CodEmpresaAtual;
    const LayoutItensNota layout = FCarregaLayoutItensNota(cx, S("TABULANF"), empresa);
    const LinhasDaNota capacidade = FLinhasDaNota(layout, 0, false);
    if (capacidade.recusa.recusada())
        throw shell::ErroNegocio(capacidade.recusa.texto);
    const int decimais = shell::FDecimaisValorNota(cx);
    const QString nop = cadastros::FNopDaOperacao(cx, j.codOper.trimmed());
    ResultadoVariosPedidos res;
    const auto trabalho = [&] {
        res = {};
        db::Transacao tr(cx);
        const db::EscopoTransacao escopo(cx, S("FaturaVariosPedidos"));
        std::vector<LinhaItens> linhas;
        for (const PedidoListado &p : j.pedidos) {
            if (!p.marcado)
                continue;
            const pedidos::ChavePedido chave{empresa, p.tipoPedido, p.codPedido};
            // The header locked first: another workstation invoicing the same order waits here.
            const db::Resultado cab = pedidos::FLeTravando(cx, pedidos::Tabela::Cabecalho, chave);
            if (cab.vazio()) {
                res.avisos << kMsgErroProcessarPedido + p.codPedido;
                continue;
            }
            if (FPedidoJaFaturado(cx, empresa, p.tipoPedido, p.codPedido)) {
                res.avisos << S("O pedido ") + p.codPedido + S(" já está em uma nota fiscal válida.");
                continue;
            }
            const db::Linha &h = cab.primeira();
            const Decimal ajuste =
                FPercentualAjuste({dec(h, u"TOTALPEDIDO"), dec(h, u"DESCONTOPERC"), dec(h, u"DESCONTOVLR"),
                                   dec(h, u"DESCONTOTROCA"), dec(h, u"VLRACRESCIMO")});
            pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, chave, {{S("FATURADO"), S("S")}});
            const db::Resultado itens = pedidos::FLe(cx, pedidos::Tabela::Itens, chave);
            for (const db::Linha &i : itens) {
                LinhaItens l;
                l.codProd = txt(i, u"CODPROD").left(6);
                l.codGrade = txt(i, u"CODGRADE").left(4);
                l.quantidade = dec(i, u"QUANTIDADE");
                const Decimal u = FPrecoUnit(dec(i, u"PRECOUNIT"), dec(i, u"DESCONTOVLR"), j.descontoPerc);
                l.valor = FValorItemLinha(l.quantidade, u, ajuste, s.TipoArredondamentoPosto);
                l.aliqIpi = dec(i, u"ALIQIPI");
                l.aliqIcm = dec(i, u"ALIQICM");
                l.baseIcm = dec(i, u"BASEICM");
                l.aliqIss = dec(i, u"ALIQISS");
                l.codTribut = txt(i, u"CODTRIBUT");
                l.tipoPedido = p.tipoPedido;
                l.codPedido = p.codPedido;
                l.series = FJuntaSeries(FSeriesDoItem(cx, empresa, p.tipoPedido, p.codPedido, l.codProd));
                l.permutas = FRetPermuta(cx, empresa, p.codPedido, l.codProd, p.tipoPedido).texto;
                if (l.codProd.startsWith(QLatin1Char('P')) && FAchaGrid(linhas, l.codProd, l.codGrade) >= 0) {
                    QStringList doPedido;
                    for (const db::Linha &n :
                         pedidos::FLeColunas(cx, pedidos::Tabela::NaoCadastrados, chave, {S("CODPROD")}))
                        doPedido << n.texto(u"CODPROD").trimmed();
                    const QString novo = FCodigoLivreP(linhas, doPedido);
                    for (const pedidos::Tabela t : {pedidos::Tabela::NaoCadastrados, pedidos::Tabela::Itens})
                        pedidos::PAltera(escopo, t, chave, {{S("CODPROD"), novo}},
                                         {{S("CODPROD"), l.codProd}});
                    l.codProd = novo;
                }
                l.servico = ehServico(cx, chave, l.codProd);
                PJuntaItem(linhas, l);
            }
            res.pedidos.push_back(p);
        }
        if (res.pedidos.empty())
            throw shell::ErroNegocio(kMsgNenhumPedidoProcessado + QLatin1Char('\r') +
                                     res.avisos.join(QLatin1Char('\r')));
        ContextoNumeracaoNF ctx;
        ctx.codEmpresa = empresa;
        Escrita e(cx, tr, s, j, ctx);
        e.cfop = nop.left(4);
        e.nop = nop;
        e.decimais = decimais;
        e.tipoArredondamento = s.TipoArredondamentoPosto;
        e.notaUnica = layout.notaUnica;
        e.aposNota = aposNota;
        // A layout row of 0 lines still takes one a form, or the lines would never be placed.
        if (layout.servicos)
            distribuiComServicos(e, linhas, std::max(1, capacidade.linhasItens),
                                 std::max(1, capacidade.linhasServico));
        else
            distribuiSemServicos(e, linhas, std::max(1, capacidade.linhasItens));
        for (const QString &numero : e.numeros)
            for (const PedidoListado &p : res.pedidos)
                cx.executar(S("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, "
                              "CODEMPRESAPEDIDO) VALUES (:E, :N, :S, :P, :T, :EP)"),
                            {{S("E"), empresa},
                             {S("N"), numero},
                             {S("S"), j.serie},
                             {S("P"), p.codPedido},
                             {S("T"), p.tipoPedido},
                             {S("EP"), empresa}});
        if (creditoLiberado && !e.numeros.isEmpty())
            shell::PGravaMovLog(cx, s, S("NFSAIDC"), empresa + e.numeros.first() + j.codCliente, S("I"),
                                S("Liberação de crédito do cliente na NF de vários pedidos"));
        res.numeros = e.numeros;
        res.linhas = linhas;
        tr.confirmar();
    };
    shell::PExecutaUnidade(cx, trabalho, [](const QString &motivo) { return kMsgErroGeracaoNota + motivo; });
    return res;
}

} // namespace faturamento
