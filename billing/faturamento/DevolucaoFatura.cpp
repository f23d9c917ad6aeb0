#include "billing/faturamento/DevolucaoFatura.h"

#include "billing/digitacao/DevolucoesEntrada.h"
#include "billing/digitacao/SqlPedido.h"
#include "billing/faturamento/DiarioFatura.h"
#include "billing/faturamento/ReceberFatura.h"
#include "clients/Creditos.h"
#include "orders/Pedidos.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/financeiro/TitulosReceber.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QTime>

namespace faturamento {

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

Decimal R2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

QString moeda(const Decimal &v)
{
    return shell::FFormataNumero(S("###,###,##0.00"), v).trimmed();
}

QString simples(const Decimal &v)
{
    return shell::FFormataNumero(S("######0.00"), v).trimmed();
}

// A message of its own, shown without the settlement's prefix.
class ErroSemPrefixo : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// Lock conflicts and a lost connection reach the invoicing's unit as they are; every other failure
// is told after the settlement's prefix.
template <class Trabalho> ResultadoDevolucaoFatura comPrefixo(const QString &prefixo, Trabalho trabalho)
{
    try {
        return trabalho();
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroConexao &) {
        throw;
    } catch (const ErroSemPrefixo &e) {
        throw shell::ErroNegocio(e.texto());
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(prefixo + e.texto());
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(prefixo + e.mensagem());
    }
}

std::vector<shell::CampoIntegracao> campos(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> r;
    for (int i = 0; i < l.quantidade(); ++i)
        r.push_back({l.valor(i), false});
    return r;
}

QString chaveMvInteg(const QStringList &partes)
{
    return partes.join(QLatin1Char(';')) + QLatin1Char(';');
}

// The row as it now stands sent to the integration queue.
void integra(db::Conexao &c, const shell::Sessao &s, const QString &tabela, const QString &sql,
             const db::ListaParametros &chave, const QString &chaveTexto, const QString &acao)
{
    if (!s.UsarIntegracao)
        return;
    const db::Resultado r = c.consultar(sql, chave);
    if (!r.vazio())
        shell::PGravaMvInteg(c, tabela, chaveTexto, acao, campos(r.primeira()), tabela);
}

QString dataHora(const shell::Sessao &s, const char *formatoHora)
{
    return s.dataMovimento().toString(S("ddMMyy")) + QTime::currentTime().toString(S(formatoHora));
}

PedidoDiario pedidoDiario(const EntradaDevolucao &e)
{
    return {e.codEmpresa, S("51"), e.codPedido};
}

// ---- Sales return -------------------------------------------------------------------------------

struct PlanoReceber
{
    enum class Acao
    {
        Nada,
        Credito,
        Abate,      // from the first open title on
        SemReceber, // the returned document has no receivables
    };
    Acao acao = Acao::Nada;
    Decimal valor;
    db::Resultado titulos;
    int primeiro = -1;
};

bool FOperacaoProntaEntregaDevolucao(const EntradaDevolucao &e)
{
    const QString oper = e.parametros.codOperProntaEntreDev.trimmed();
    return !oper.isEmpty() && oper == e.codOper.trimmed();
}

QString documentoDevolvido(const EntradaDevolucao &e)
{
    return e.tipoPedidoDevol.trimmed() + e.codPedidoDevol.trimmed();
}

// What the sale's settlement does, the same before the transaction (to ask) and inside it (to write,
// with the titles locked).
PlanoReceber planoReceber(db::Conexao &c, const EntradaDevolucao &e, bool trava)
{
    PlanoReceber p;
    if (!e.devVenda)
        return p;
    if (e.tipoPedidoDevol.trimmed() == u"56") {
        const auto devolvido =
            FLocalizaPedidoCDevol(c, e.codEmpresa, S("56"), QString(), e.codPedidoDevol.trimmed());
        if (!devolvido)
            return p;
        if (!e.parametros.devolSempreCredito && devolvido->codCliente.trimmed() != e.codCliente.trimmed())
            return p;
    }
    Decimal v = e.valorNotaFiscal;
    if (e.imprimir)
        v -= FValorSemReceberPedido(c, e.codEmpresa, S("51"), e.codPedido);
    v = R2(v);
    if (v <= Decimal())
        return p;
    p.valor = v;
    const QString documento = documentoDevolvido(e);
    if (e.codEmpresa.trimmed().isEmpty() || documento.isEmpty() || FOperacaoProntaEntregaDevolucao(e))
        return p;
    if (e.parametros.devolSempreCredito) {
        p.acao = PlanoReceber::Acao::Credito;
        return p;
    }
    p.titulos =
        c.consultar(S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N AND CODCLIENTE = "
                      ":C ORDER BY CODEMPRESA, CODDOCTO") +
                        (trava ? S(" WITH LOCK") : QString()),
                    {{S("E"), e.codEmpresa}, {S("N"), documento}, {S("C"), e.codCliente}});
    if (p.titulos.vazio()) {
        p.acao = PlanoReceber::Acao::SemReceber;
        return p;
    }
    for (int i = 0; i < p.titulos.quantidade(); ++i) {
        const QString situacao = p.titulos[i].texto(u"SITUACAO").trimmed();
        if (situacao != u"2" && situacao != u"6") {
            p.primeiro = i;
            break;
        }
    }
    // Every title paid or returned: the whole value is the client's credit.
    p.acao = p.primeiro < 0 ? PlanoReceber::Acao::Credito : PlanoReceber::Acao::Abate;
    return p;
}

QString perguntaAbatimento(const db::Linha &titulo, const Decimal &valor)
{
    return S("O sistema irá abater o valor da devolução no seguinte documento\rDocumento: ") +
           titulo.texto(u"CODDOCTO").trimmed() + S("\r") + S("Valor R$.: ") +
           simples(titulo.decimal(u"VALORDOCTO")) + S("\r\r") + S("Valor da devolução R$: ") +
           simples(valor) + S("\r\r") + S("Confirma a dedução no documento mencionado?");
}

QString perguntaSemReceber(const EntradaDevolucao &e, const Decimal &valor)
{
    return S("Atenção!\rO Pedido \"") + documentoDevolvido(e).mid(2) +
           S("\" é a vista ou não gerou contas a receber.") + S("\r") +
           S("Por este motivo, o sistema não poderá gerar a devolução desse pedido no contas a receber.") +
           S("\r") + S("Como alternativa, deseja gerar um crédito no valor de R$ ") + moeda(valor) +
           S(" para o cliente desse pedido?");
}

void PGeraCreditoDevolucao(db::Conexao &c, const EntradaDevolucao &e, const Decimal &valor,
                           ResultadoDevolucaoFatura &r)
{
    if (valor <= Decimal())
        return;
    clientes::Credito k;
    k.codEmpresa = e.codEmpresa;
    k.tipoDocumento = S("51");
    k.documento = e.codPedido;
    k.codCliente = e.codCliente;
    k.dataMovimento = e.dtEmissao;
    k.valorMovimento = valor;
    clientes::PIncluiCreditoGerado(c, k);
    r.credito += valor;
    r.avisos.push_back({shell::TipoMensagem::Informacao, S("O sistema gerou um crédito no valor de R$ ") +
                                                             moeda(valor) + S(" para o cliente \"") +
                                                             e.codCliente + S("\".")});
}

// The cash refund when the change account is set up; otherwise the value stays the client's as a
// credit, never lost.
void PGeraTrocoDevolucao(db::Conexao &c, const shell::Sessao &s, const EntradaDevolucao &e,
                         const Decimal &valor, ResultadoDevolucaoFatura &r)
{
    if (!e.parametros.geraLancTroco || !e.parametros.contaTrocoCadastrada) {
        PGeraCreditoDevolucao(c, e, valor, r);
        return;
    }
    const QString data = e.dtEmissao.toString(S("dd/MM/yyyy"));
    shell::MovimentoCaixa m;
    m.codEmpresa = e.codEmpresa;
    m.dtMovimento = data;
    m.contaCx = e.parametros.contaCxTroco;
    m.historico = e.imprimir ? S("Ref. Dev. NF nº ") + e.codPedido + S(" de ") + data
                             : S("Ref. Dev. PDV nº ") + e.codPedidoDevol.trimmed() + S(" de ") + data;
    m.numOrd = shell::FProximoNumOrd(c);
    m.dc = S("D");
    m.numDocOrig = S("51") + e.codPedido;
    m.lancAvulso = S("S");
    m.valorMov = valor;
    m.codEmpresaDespesa = e.codEmpresa;
    m.simulado = S("N");
    shell::PGravaMoviMen(c, s, m);
    r.troco += valor;
}

// From the first open title on; answers what was not abated.
Decimal FAbateReceberDevolucao(db::Conexao &c, const shell::Sessao &s, const EntradaDevolucao &e,
                               const PlanoReceber &p, ResultadoDevolucaoFatura &r)
{
    Decimal x = p.valor;
    r.numOrd = shell::FProximoNumOrd(c);
    const QString agora = dataHora(s, "hhmmss");
    for (int i = p.primeiro; i < p.titulos.quantidade() && x > Decimal(); ++i) {
        const db::Linha &t = p.titulos[i];
        const Decimal aberto = t.decimal(u"VALORDOCTO") - t.decimal(u"VALORDESC") - t.decimal(u"VALORPAGO") -
                               t.decimal(u"VALORDEVOL");
        const bool parcial = aberto > x;
        const Decimal d = parcial ? x : aberto;
        if (d <= Decimal())
            continue;
        const QString empresa = t.texto(u"CODEMPRESA"), cliente = t.texto(u"CODCLIENTE"),
                      tipo = t.texto(u"TIPODOCTO"), docto = t.texto(u"CODDOCTO");
        const db::ListaParametros chave{
            {S("E"), empresa}, {S("C"), cliente}, {S("T"), tipo}, {S("D"), docto}};
        PRegistraValoresAnteriores(c, s, pedidoDiario(e), S("DOCUREC"),
                                   {{S("CODEMPRESA"), empresa},
                                    {S("CODCLIENTE"), cliente},
                                    {S("TIPODOCTO"), tipo},
                                    {S("CODDOCTO"), docto}},
                                   {S("VALORDEVOL"), S("SITUACAO")});
        shell::PSomaDevolucaoTitulo(db::EscopoTransacao(c, S("FAbateReceberDevolucao")),
                                    {empresa, cliente, tipo, docto}, d, parcial ? S("3") : S("6"));
        integra(c, s, S("DocuRec"),
                S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T AND "
                  "CODDOCTO = :D"),
                chave, chaveMvInteg({empresa, cliente, tipo, docto}), S("A"));
        c.executar(
            S("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
              "VALORDESC, JUROSMULTA, DT_MOVIMENTO, DT_VENCIMENTO, DATAHORA, USUARIO, CODOPER, ESTORNADO) "
              "VALUES (:E, :T, :D, :C, '09', :NUMORD, :V, 0, 0, :DATA, :DATA, :DATAHORA, :USUARIO, :OPER, "
              "'N')"),
            {{S("E"), empresa},
             {S("T"), tipo},
             {S("D"), docto},
             {S("C"), cliente},
             {S("NUMORD"), r.numOrd},
             {S("V"), d},
             {S("DATA"), e.dtEmissao},
             {S("DATAHORA"), agora},
             {S("USUARIO"), s.UsuarioAtual},
             {S("OPER"), e.codOper}});
        // The abatement sits on another order's title: journalled, so that the undo finds it.
        PRegistraLinhaIncluida(c, s, pedidoDiario(e), S("MOVIREC"),
                               {{S("CODEMPRESA"), empresa},
                                {S("TIPODOCTO"), tipo},
                                {S("CODDOCTO"), docto},
                                {S("CODCLIENTE"), cliente},
                                {S("TIPOMOV"), S("09")},
                                {S("NUMORD"), r.numOrd}});
        integra(c, s, S("MoviRec"),
                S("SELECT * FROM MOVIREC WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
                  "CODCLIENTE = :C AND TIPOMOV = '09' AND NUMORD = :N"),
                {{S("E"), empresa}, {S("T"), tipo}, {S("D"), docto}, {S("C"), cliente}, {S("N"), r.numOrd}},
                chaveMvInteg({empresa, tipo, docto, cliente, S("09"), r.numOrd}), S("I"));
        r.abatido += d;
        x -= d;
    }
    return x;
}

// ---- Purchase return ----------------------------------------------------------------------------

struct PlanoPagar
{
    bool abate = false;
    bool precisaAlcada = false;
    Decimal valor;
    std::vector<db::Linha> titulos; // not paid, in document order
    std::vector<Decimal> abertos;
};

PlanoPagar planoPagar(db::Conexao &c, const EntradaDevolucao &e, bool trava)
{
    PlanoPagar p;
    if (!e.devCmp || !e.abateFinanceiroDevolucaoNF)
        return p;
    const QString numeroNf = e.codPedidoDevol.trimmed();
    if (numeroNf.isEmpty() || e.codFornec.trimmed().isEmpty())
        return p;
    const db::Resultado nota =
        c.consultar(S("SELECT NUMORD, DESCBOLETA FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND "
                      "NUMERONF = :N"),
                    {{S("E"), e.codEmpresa}, {S("F"), e.codFornec}, {S("N"), numeroNf}});
    if (nota.vazio())
        return p;
    const db::Resultado todos = c.consultar(
        S("SELECT * FROM DOCUPAG WHERE CODEMPRESA = :E AND TIPODOCTO = 'NF' AND CODFORNEC = :F AND NUMORD = "
          ":O "
          "ORDER BY CODDOCTO") +
            (trava ? S(" WITH LOCK") : QString()),
        {{S("E"), e.codEmpresa}, {S("F"), e.codFornec}, {S("O"), nota.primeira().texto(u"NUMORD")}});
    if (todos.vazio())
        return p;
    // A boleto discount was taken from the payables outside the invoice: they are adjusted by hand.
    if (nota.primeira().decimal(u"DESCBOLETA") > Decimal())
        return p;
    const int dec = e.decimaisValorNF;
    Decimal total;
    for (const db::Linha &t : todos) {
        if (t.texto(u"SITUACAO").trimmed() == u"2")
            continue;
        const Decimal aberto = shell::FArredonda(dec, t.decimal(u"VALORDOCTO") - t.decimal(u"VALORDESC") -
                                                          t.decimal(u"VALORPAGO"));
        p.titulos.push_back(t);
        p.abertos.push_back(aberto);
        total += aberto;
    }
    p.valor = shell::FArredonda(dec, e.valorNotaFiscal);
    total = shell::FArredonda(dec, total);
    if (total.zero() || total < p.valor)
        p.precisaAlcada = true;
    else
        p.abate = true;
    return p;
}

} // namespace

ParametrosDevolucao FCarregaParametrosDevolucao(db::Conexao &c)
{
    ParametrosDevolucao p;
    p.devolSempreCredito = shell::FExisteCampo(c, S("PARATLM"), S("DEVOLSEMPRECREDITO")) &&
                           shell::FParametroSim(c, "PARATLM", "DEVOLSEMPRECREDITO");
    p.codOperProntaEntreDev = shell::FValorParametro(c, "PARATLM", "CODOPERPRONTAENTREDEV");
    p.geraLancTroco = shell::FValorParametro(c, "PARAFAT", "GERALANTROCO") == u"S";
    p.contaCxTroco = shell::FValorParametro(c, "PARAFAT", "CONTACXTROCO");
    p.contaTrocoCadastrada =
        !p.contaCxTroco.isEmpty() &&
        !c.consultar(S("SELECT 1 FROM PCONTAS WHERE CONTACX = :C"), {{S("C"), p.contaCxTroco}}).vazio();
    return p;
}

Decimal FValorPedidoDevolvido(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                              const QString &codPedido, const QString &codCliente)
{
    if (tipoPedido.trimmed() == u"51") {
        if (const auto nota = FNotaDoPedido(c, codEmpresa, tipoPedido.trimmed(), codPedido.trimmed())) {
            const db::Resultado r = c.consultar(
                S("SELECT TOTALNF FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                {{S("E"), codEmpresa}, {S("N"), nota->numNf}, {S("S"), nota->serie}});
            if (!r.vazio())
                return r.primeira().decimal(u"TOTALNF");
        }
    }
    const db::Resultado r =
        pedidos::FLe(c, pedidos::Tabela::Cabecalho, {codEmpresa, tipoPedido.trimmed(), codPedido.trimmed()},
                     {{S("CODCLIENTE"), codCliente}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"TOTALPEDIDO");
}

Decimal FCreditosDevolucoesAnteriores(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                                      const QString &codPedido, const QString &codCliente)
{
    const db::Resultado devolucoes = c.consultar(
        S("SELECT TIPOPEDIDO, CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
          "TIPOPEDIDODEVOLUCAO = :T AND CODPEDIDODEVOLUCAO = :P"),
        {{S("E"), codEmpresa},
         {S("C"), codCliente},
         {S("T"), tipoPedido.trimmed()},
         {S("P"), codPedido.trimmed()}});
    if (devolucoes.vazio())
        return {};
    QStringList pedidos;
    for (const db::Linha &d : devolucoes)
        pedidos << d.texto(u"TIPOPEDIDO").trimmed() + QLatin1Char('/') + d.texto(u"CODPEDIDO").trimmed();
    clientes::FiltroCreditos f;
    f.codEmpresa = codEmpresa;
    f.codCliente = codCliente;
    f.tipoRegistro = S("C");
    Decimal total;
    for (const clientes::Credito &k : clientes::FCreditosFiltrados(c, f))
        if (pedidos.contains(k.tipoDocumento.trimmed() + QLatin1Char('/') + k.documento.trimmed()))
            total += k.valorMovimento;
    return R2(total);
}

shell::Recusa FConfirmaCreditoDevolucao(db::Conexao &c, const EntradaDevolucao &e, bool confirmado)
{
    if (!e.devVenda || confirmado)
        return {};
    const Decimal anteriores =
        FCreditosDevolucoesAnteriores(c, e.codEmpresa, e.tipoPedidoDevol, e.codPedidoDevol, e.codCliente);
    const Decimal devolvido =
        R2(FValorPedidoDevolvido(c, e.codEmpresa, e.tipoPedidoDevol, e.codPedidoDevol, e.codCliente));
    if (R2(e.valorNotaFiscal) + anteriores <= devolvido)
        return {};
    return shell::Recusa::de(
        S("O sistema irá gerar um crédito no valor de R$ %1, que ultrapassa o valor do pedido a "
          "ser devolvido.\rDeseja continuar?")
            .arg(moeda(e.valorNotaFiscal)),
        {}, shell::TipoMensagem::Aviso);
}

PerguntasDevolucao FPerguntasDevolucao(db::Conexao &c, const EntradaDevolucao &e)
{
    PerguntasDevolucao q;
    const PlanoReceber p = planoReceber(c, e, false);
    if (p.acao == PlanoReceber::Acao::Abate)
        q.abatimento = perguntaAbatimento(p.titulos[p.primeiro], p.valor);
    else if (p.acao == PlanoReceber::Acao::SemReceber)
        q.creditoAlternativo = perguntaSemReceber(e, p.valor);
    if (planoPagar(c, e, false).precisaAlcada)
        q.alcada = kMsgPagarDevolucaoInsuficiente;
    return q;
}

ResultadoDevolucaoFatura PGerarReceberDevol(db::Conexao &c, const shell::Sessao &s, const EntradaDevolucao &e,
                                            const RespostasDevolucao &respostas)
{
    shell::exigeTransacao(c, S("PGerarReceberDevol"));
    return comPrefixo(kMsgFalhaReceberDevolucao, [&] {
        ResultadoDevolucaoFatura r;
        const PlanoReceber p = planoReceber(c, e, true);
        switch (p.acao) {
        case PlanoReceber::Acao::Nada:
            break;
        case PlanoReceber::Acao::Credito:
            PGeraCreditoDevolucao(c, e, p.valor, r);
            break;
        case PlanoReceber::Acao::Abate:
            if (!respostas.abater)
                throw ErroSemPrefixo(kMsgDevolucaoMudou);
            if (*respostas.abater)
                PGeraCreditoDevolucao(c, e, FAbateReceberDevolucao(c, s, e, p, r), r);
            else
                PGeraCreditoDevolucao(c, e, p.valor, r);
            break;
        case PlanoReceber::Acao::SemReceber:
            if (!respostas.gerarCredito)
                throw ErroSemPrefixo(kMsgDevolucaoMudou);
            if (*respostas.gerarCredito)
                PGeraCreditoDevolucao(c, e, p.valor, r);
            else
                PGeraTrocoDevolucao(c, s, e, p.valor, r);
            break;
        }
        r.gerada = true;
        return r;
    });
}

std::vector<Decimal> FDistribuiAbatimento(const std::vector<Decimal> &emAberto, const Decimal &valor,
                                          int decimais)
{
    std::vector<Decimal> abatido(emAberto.size());
    Decimal total;
    for (const Decimal &a : emAberto)
        total += a;
    if (total.zero())
        return abatido;
    Decimal resto = valor;
    for (std::size_t i = 0; i < emAberto.size(); ++i) {
        if (emAberto[i].zero())
            continue;
        Decimal parte = shell::FArredonda(decimais, emAberto[i] * valor / total);
        parte = std::min(parte, emAberto[i]);
        parte = std::min(parte, resto);
        abatido[i] = parte;
        resto -= parte;
    }
    for (std::size_t i = 0; i < emAberto.size() && !resto.zero(); ++i) {
        const Decimal folga = emAberto[i] - abatido[i];
        if (folga <= Decimal())
            continue;
        const Decimal mais = std::min(folga, resto);
        abatido[i] += mais;
        resto -= mais;
    }
    return abatido;
}

ResultadoDevolucaoFatura PGerarDescontoPagarDevol(db::Conexao &c, const shell::Sessao &s,
                                                  const EntradaDevolucao &e,
                                                  const RespostasDevolucao &respostas)
{
    shell::exigeTransacao(c, S("PGerarDescontoPagarDevol"));
    return comPrefixo(kMsgFalhaPagarDevolucao, [&] {
        ResultadoDevolucaoFatura r;
        const PlanoPagar p = planoPagar(c, e, true);
        if (p.precisaAlcada) {
            if (!respostas.alcadaAutorizada)
                throw ErroSemPrefixo(kMsgBotaoCancelarSelecionado);
            return r;
        }
        if (!p.abate)
            return r;
        const std::vector<Decimal> partes = FDistribuiAbatimento(p.abertos, p.valor, e.decimaisValorNF);
        const QString empresa = e.codEmpresa.trimmed().isEmpty() ? S("00") : e.codEmpresa;
        for (std::size_t i = 0; i < p.titulos.size(); ++i) {
            if (partes[i].zero())
                continue;
            const db::Linha &t = p.titulos[i];
            const QString docto = t.texto(u"CODDOCTO"), fornec = t.texto(u"CODFORNEC"),
                          tipo = t.texto(u"TIPODOCTO");
            try {
                const QString numOrd = shell::FProximoNumOrd(c);
                if (r.numOrd.isEmpty())
                    r.numOrd = numOrd;
                const Decimal desconto = t.decimal(u"VALORDESC") + partes[i];
                const bool parcial = shell::FArredonda(4, t.decimal(u"VALORDOCTO") - desconto) >
                                     shell::FArredonda(4, t.decimal(u"VALORPAGO") - t.decimal(u"JUROSMULTA"));
                const db::ListaParametros chave{
                    {S("E"), t.texto(u"CODEMPRESA")}, {S("T"), tipo}, {S("D"), docto}, {S("F"), fornec}};
                PRegistraValoresAnteriores(c, s, pedidoDiario(e), S("DOCUPAG"),
                                           {{S("CODEMPRESA"), t.texto(u"CODEMPRESA")},
                                            {S("TIPODOCTO"), tipo},
                                            {S("CODDOCTO"), docto},
                                            {S("CODFORNEC"), fornec}},
                                           {S("VALORDESC"), S("SITUACAO")});
                c.executar(S("UPDATE DOCUPAG SET VALORDESC = :V, SITUACAO = :SIT WHERE CODEMPRESA = :E AND "
                             "TIPODOCTO = :T AND CODDOCTO = :D AND CODFORNEC = :F"),
                           {{S("V"), desconto},
                            {S("SIT"), parcial ? S("3") : S("2")},
                            {S("E"), t.texto(u"CODEMPRESA")},
                            {S("T"), tipo},
                            {S("D"), docto},
                            {S("F"), fornec}});
                integra(
                    c, s, S("DocuPag"),
                    S("SELECT * FROM DOCUPAG WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
                      "CODFORNEC = :F"),
                    chave, chaveMvInteg({t.texto(u"CODEMPRESA"), tipo, docto, fornec}), S("A"));
                c.executar(
                    S("INSERT INTO MOVIPAG (CODEMPRESA, CODDOCTO, CODFORNEC, TIPODOCTO, NUMORD, TIPOMOV, "
                      "DT_MOVIMENTO, "
                      "DT_VENCIMENTO, VALORMOV, CODOPER, SIST_MANU, CODBANCOPGTO, "
                      "CODAGENPGTO, CONTAPGTO, NUMDOCPGTO, CONTACXA, CODFORMAPGTO, USUARIO, DATAHORA, "
                      "ESTORNADO) "
                      "VALUES (:E, :D, :F, :T, :NUMORD, '9', :DATA, :VENC, :V, '', 'S', '', '', '', "
                      ":DOC, "
                      "'', '01', :USUARIO, :DATAHORA, 'N')"),
                    {{S("E"), empresa},
                     {S("D"), docto},
                     {S("F"), fornec},
                     {S("T"), tipo},
                     {S("NUMORD"), numOrd},
                     {S("DATA"), s.dataMovimento()},
                     {S("VENC"), t.valor(u"DT_VENCIMENTO")},
                     {S("V"), partes[i]},
                     {S("DOC"), S("51") + e.codPedido},
                     {S("USUARIO"), s.UsuarioAtual},
                     {S("DATAHORA"), dataHora(s, "hhmm")}});
                PRegistraLinhaIncluida(c, s, pedidoDiario(e), S("MOVIPAG"),
                                       {{S("CODEMPRESA"), empresa},
                                        {S("TIPODOCTO"), tipo},
                                        {S("CODDOCTO"), docto},
                                        {S("CODFORNEC"), fornec},
                                        {S("NUMORD"), numOrd},
                                        {S("TIPOMOV"), S("9")}});
                integra(
                    c, s, S("MoviPag"),
                    S("SELECT * FROM MOVIPAG WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
                      "CODFORNEC = :F AND NUMORD = :N AND TIPOMOV = '9'"),
                    {{S("E"), empresa}, {S("T"), tipo}, {S("D"), docto}, {S("F"), fornec}, {S("N"), numOrd}},
                    chaveMvInteg({empresa, tipo, docto, fornec, numOrd, S("9")}), S("I"));
                r.abatido += partes[i];
            } catch (const db::ErroDeadlock &) {
                throw;
            } catch (const db::ErroConexao &) {
                throw;
            } catch (const shell::ErroNegocio &erro) {
                throw shell::ErroNegocio(
                    S("Erro ao abater a devolução do documento de Contas a Pagar %1:\r%2")
                        .arg(docto, erro.texto()));
            } catch (const db::ErroBanco &erro) {
                throw shell::ErroNegocio(
                    S("Erro ao abater a devolução do documento de Contas a Pagar %1:\r%2")
                        .arg(docto, erro.mensagem()));
            }
        }
        return r;
    });
}

} // namespace faturamento
