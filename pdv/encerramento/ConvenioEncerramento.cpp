#include "ConvenioEncerramento.h"

#include "pdv/CaixaPdv.h"
#include "pdv/FaturamentoPdv.h"
#include "pdv/encerramento/ReceberEncerramento.h"

#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

QString textoValor(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

const QString kPrazoAVistaConvenio = QStringLiteral("000");

} // namespace

std::vector<CartaoConvenio> FCarregaCartCon(db::Conexao &conexao)
{
    std::vector<CartaoConvenio> v;
    const db::Resultado r = conexao.consultar(QStringLiteral(
        "SELECT CODIGO, NOME, PERCDESC, CODCLIENTE, CODPRAZO, DIAVENCIMENTO, CONTACXA, DIASCOMPENSACAO, DC "
        "FROM CARTCON LEFT OUTER JOIN PCONTAS ON (PCONTAS.CONTACX = CARTCON.CONTACXA) "
        "WHERE ((DESATIVADO <> 'S') OR (DESATIVADO IS NULL)) ORDER BY NOME"));
    for (const db::Linha &l : r) {
        CartaoConvenio c;
        c.codigo = l.texto(u"CODIGO").trimmed();
        c.nome = l.texto(u"NOME").trimmed();
        c.percDesc = l.decimal(u"PERCDESC");
        c.codCliente = l.texto(u"CODCLIENTE").trimmed();
        c.codPrazo = l.texto(u"CODPRAZO").trimmed();
        c.diaVencimento = int(l.inteiro(u"DIAVENCIMENTO"));
        c.contaCxa = l.texto(u"CONTACXA").trimmed();
        c.diasCompensacao = int(l.inteiro(u"DIASCOMPENSACAO"));
        c.dc = l.texto(u"DC").trimmed();
        v.push_back(c);
    }
    return v;
}

AberturaConvenio BtConvenioClick(const EstadoEncerramento &e)
{
    AberturaConvenio a;
    if (r2(e.ValorPago) >= r2(e.TotalVenda)) {
        a.texto = QStringLiteral("Valor pago maior ou igual ao total da venda!");
        return a;
    }
    a.valorConv = e.TotalVenda - e.ValorPago;
    return a;
}

CodigoConvenioVerificado CodigoExit2(const std::vector<CartaoConvenio> &cartoes, const QString &codigo,
                                     bool listaFocada)
{
    CodigoConvenioVerificado v;
    const QString c = codigo.trimmed();
    if (c.isEmpty()) {
        if (!listaFocada) {
            v.texto = QStringLiteral("O Codigo do convênio não pode ficar em branco!");
            v.campo = QStringLiteral("Codigo");
        }
        return v;
    }
    v.codigo = shell::FZeroEsquerda(c, 4);
    for (const CartaoConvenio &k : cartoes)
        if (k.codigo == v.codigo) {
            v.cartao = k;
            break;
        }
    if (!v.cartao) {
        v.texto = QStringLiteral("Código do convênio não cadastrado!");
        v.campo = QStringLiteral("Codigo");
        v.limpaCampo = true;
        v.codigo.clear();
        return v;
    }
    if (v.cartao->diaVencimento <= 0 && v.cartao->codPrazo.isEmpty() && v.cartao->diasCompensacao == 0) {
        v.texto =
            QStringLiteral("Este cartão não tem dia de vencimento, dias de compensação e nem código de "
                           "prazo cadastrado!\rFavor colocar o dia de vencimento ou dias de compensação "
                           "ou prazo no cadastro de convênios, ou escolher outro cartão.");
        v.campo = QStringLiteral("Codigo");
        v.limpaCampo = true;
        v.codigo.clear();
        v.cartao.reset();
    }
    return v;
}

ValorConvenioVerificado FValidaValorConvenio(const EstadoEncerramento &e, const Decimal &valorConv)
{
    ValorConvenioVerificado v;
    v.valorConv = valorConv;
    v.campo = QStringLiteral("ValorConv");
    if (r2(valorConv) <= Decimal()) {
        v.texto = QStringLiteral("Valor a Receber não pode ser menor ou igual a 0.");
        v.valorConv = Decimal();
    } else if (r2(valorConv) > r2(e.TotalRestante)) {
        v.texto = QStringLiteral("Valor para convênio não pode ser maior que o valor restante (") +
                  textoValor(e.TotalRestante) + QStringLiteral(").");
        v.valorConv = e.TotalRestante;
    } else {
        v.campo.clear();
    }
    return v;
}

OkConvenio BtOkConvClick(EstadoEncerramento &e, const std::vector<CartaoConvenio> &cartoes,
                         const ConvenioDigitado &digitado, const PerguntaConvenio &pergunta)
{
    OkConvenio ok;
    ok.codigo = digitado.codigo;
    ok.valorConv = digitado.valorConv;
    const CodigoConvenioVerificado cod = CodigoExit2(cartoes, digitado.codigo);
    if (cod.recusada() || !cod.cartao) {
        static_cast<shell::Recusa &>(ok) = cod;
        if (cod.aceita()) // an empty code with the list focused: nothing to take
            ok.silenciosa = true;
        ok.codigo = cod.codigo;
        return ok;
    }
    ok.codigo = cod.codigo;
    const ValorConvenioVerificado val = FValidaValorConvenio(e, digitado.valorConv);
    ok.valorConv = val.valorConv;
    if (val.recusada()) {
        static_cast<shell::Recusa &>(ok) = val;
        return ok;
    }

    int indice = -1;
    for (int i = 0; i < e.ArrayConvenio.tamanho(); ++i) {
        const DadosConvenio &d = e.ArrayConvenio[i];
        if (d.Codigo == cod.codigo && d.Matricula == digitado.matricula) {
            if (!pergunta || !pergunta(QStringLiteral("Esta matrícula deste convênio já foi usada neste "
                                                      "pedido.\rDeseja somá-la ao valor da atual?")))
                return ok;
            indice = i;
            break;
        }
    }
    if (indice < 0) {
        // The list has room for a fixed number of entries; one more is refused, never written past it.
        if (!e.ArrayConvenio.adiciona({})) {
            ok.texto = QStringLiteral("O limite de %1 convênios por venda foi atingido.")
                           .arg(ListaEncerramento<DadosConvenio, kMaxConvenios>::limite);
            ok.campo = QStringLiteral("Codigo");
            return ok;
        }
        indice = e.ArrayConvenio.tamanho() - 1;
    }
    DadosConvenio &d = e.ArrayConvenio[indice];
    d.Codigo = cod.codigo;
    d.Matricula = digitado.matricula;
    d.Conveniado = digitado.conveniado;
    d.Valor += ok.valorConv;
    d.ContaCxa = cod.cartao->contaCxa;
    e.ConvenioInformado = true;
    e.ValorPago += ok.valorConv;
    e.TotalConvenio += ok.valorConv;
    PValorTroco(e);
    ok.tomado = true;
    return ok;
}

void PGravaConvenios(const ContextoPassoEncerramento &k)
{
    db::Conexao &c = k.escopo.conexao();
    const shell::Sessao &s = k.sessao;
    const CabecalhoPedido &h = k.pedido.pedido.cabecalho;
    const QString filial = filialAtual(s);
    const QString numero = k.pedido.codPedidoCampo.isEmpty() ? k.chave.codPedido : k.pedido.codPedidoCampo;
    const QDate dataPedido = h.dataPedido.isValid() ? h.dataPedido : s.dataMovimento();
    const auto oper = cadastros::FOperacaoCadastrada(c, h.codOper);
    const QString intCxa = oper ? oper->intCxa.trimmed() : QString();
    const std::vector<CartaoConvenio> cartoes = FCarregaCartCon(c);
    cadastros::TCondicaoPagamentoDAO dao(c);
    QString empresaReceber = filial;

    int posicao = 0;
    for (const DadosConvenio &d : k.pagamento.convenios) {
        if (d.Codigo.isEmpty())
            break;
        ++posicao;
        c.executar(QStringLiteral("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, "
                                  "MATRICULA, CONVENIADO, VALOR) VALUES (:E, :T, :P, :C, :M, :N, :V)"),
                   {{QStringLiteral("E"), k.chave.codEmpresa},
                    {QStringLiteral("T"), k.chave.tipoPedido},
                    {QStringLiteral("P"), k.chave.codPedido},
                    {QStringLiteral("C"), d.Codigo},
                    {QStringLiteral("M"), d.Matricula},
                    {QStringLiteral("N"), d.Conveniado},
                    {QStringLiteral("V"), d.Valor}});

        QString numOrd;
        dao.PProximoNumOrd(numOrd);

        const DocumentoReceber doc = PGeraReceber(k, {TipoReceber::Convenio, {}, posicao - 1, numOrd});
        empresaReceber = doc.codEmpresa;

        // An agreement paid at once puts its amount in the cash book.
        const auto cartao = std::find_if(cartoes.begin(), cartoes.end(),
                                         [&](const CartaoConvenio &x) { return x.codigo == d.Codigo; });
        if (cartao == cartoes.end() || cartao->codPrazo != kPrazoAVistaConvenio)
            continue;
        const bool geraCaixa =
            intCxa == u"2" ||
            (intCxa == u"3" && k.pergunta(QStringLiteral("Deseja gerar caixa para convênio?")));
        if (!geraCaixa)
            continue;
        QString conta = cartao->contaCxa;
        if (conta.isEmpty())
            conta = shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA"))
                        .trimmed();
        if (conta.isEmpty())
            throw shell::ErroNegocio(QStringLiteral(
                "Você optou por gerar caixa e nenhuma conta caixa foi informada nos "
                "parâmetros.\r(Movimentos -> Vendas -> PDV -> Configurações -> aba Pagamentos)"));
        if (!FDataNoPeriodoCaixa(c, filial, intCxa, s.dataMovimento()))
            throw shell::ErroNegocio(QStringLiteral(
                "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos "
                "definido no sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> "
                "período de lançamentos."));
        shell::MovimentoCaixa m;
        m.codEmpresa = k.chave.codEmpresa;
        m.dtMovimento = s.DataMovAtual;
        m.contaCx = conta;
        m.historico = QStringLiteral("Ref. ao convênio do PDV ") + numero + QStringLiteral(" ") +
                      dataPedido.toString(QStringLiteral("dd/MM/yyyy"));
        m.numOrd = numOrd;
        m.dc = QStringLiteral("C");
        m.numDocOrig = kTipoPedidoPdv + k.chave.codPedido;
        m.lancAvulso = QStringLiteral("N");
        m.valorMov = d.Valor;
        m.codEmpresaDespesa = k.chave.codEmpresa;
        m.simulado = QStringLiteral("N");
        // A branch whose balance was never started throws here and the closing rolls back.
        shell::PGravaMoviMen(c, s, m);
    }
    if (posicao > 0)
        PIntegraContasReceber(k.escopo, s, {empresaReceber, kTipoPedidoPdv + k.chave.codPedido});
}

void registraConvenios(ServicoEncerramento &servico)
{
    servico.registraPasso(PassoEncerramento::Convenios, PGravaConvenios);
}

} // namespace pdv
