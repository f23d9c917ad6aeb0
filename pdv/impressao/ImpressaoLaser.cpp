#include "pdv/impressao/ImpressaoLaser.h"

#include "shell/db/Conexao.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Textos.h"
#include "shell/texto/VlrExtenso.h"

#include <algorithm>

namespace pdv {

using impressao::defineValor;
using impressao::LinhaRelatorio;
using impressao::VisaoRelatorio;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

QString formata(const QString &mascara, const Decimal &v)
{
    return shell::formataMascara(mascara, v);
}
// Quantities, prices and totals of the item lines: "###,##0.00" right-aligned to 10.
QString numeroItem(const Decimal &v)
{
    return shell::FAlinhaDireita(formata(S("###,##0.00"), v), 10);
}
QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

QString extenso(const Decimal &valor)
{
    shell::TVlrExtenso e;
    if (!valor.negativo() && valor <= shell::TVlrExtenso::valorMaximo())
        e.setValor(valor);
    return e.Texto().isEmpty() ? S("ZERO REAIS") : e.Texto();
}

const QStringList kColunasItens{
    S("PAGINA"),         S("CODPROD"),  S("DESCRICAO"),  S("QUANTIDADE"), S("UNIDADESAIDA"), S("PRECOUNIT"),
    S("TOTAL"),          S("DescPerc"), S("Desconto"),   S("MarcaTroca"), S("TipoProduto"),  S("Referencia"),
    S("DescricaoGrade"), S("subgrupo"), S("Fornecedor"), S("DESCRICAO2"), S("CodFornecedor")};
const QStringList kColunasDocuRec{S("Observacao1"), S("TotalPedido"),  S("CodDocto"), S("Dt_Vencimento"),
                                  S("ValorDocto"),  S("Dt_Emissao"),   S("Endereco"), S("Cgc"),
                                  S("NomeEmpresa"), S("VencimentoExt")};
const QStringList kColunasTemp{S("Valor"),         S("DescPerc"),         S("Desconto"),
                               S("SubTotal"),      S("DescontoTotal"),    S("TotalPedido"),
                               S("TotalPeso"),     S("Extenso1"),         S("Extenso2"),
                               S("ClienteStatus"), S("MarcaFaturamento"), S("Reimpressao"),
                               S("TotalFinal"),    S("Acrescimo"),        S("SubTotalTroca"),
                               S("CreditoTroco"),  S("VlrTotDinheiro")};

QStringList colunasFormaPgtoDetalhe()
{
    QStringList c;
    for (int i = 0; i <= 5; ++i)
        c << S("FormaPgto%1").arg(i) << S("ValorPgto%1").arg(i) << S("DtVencimentoPgto%1").arg(i);
    for (const char *f : {"Din", "ChA", "Con", "ChP"})
        c << S("FormaPgto%1").arg(QLatin1String(f)) << S("ValorPgto%1").arg(QLatin1String(f));
    return c;
}

void linhaItem(LinhaRelatorio &l, const ItemLaser &it)
{
    defineValor(l, S("PAGINA"), S("1"));
    defineValor(l, S("CODPROD"), it.codProd);
    defineValor(l, S("DESCRICAO"), it.descricao);
    defineValor(l, S("QUANTIDADE"), numeroItem(it.quantidade));
    defineValor(l, S("UNIDADESAIDA"), it.unidadeSaida);
    defineValor(l, S("PRECOUNIT"), numeroItem(it.precoUnit));
    defineValor(l, S("TOTAL"), numeroItem(it.total));
    defineValor(l, S("TipoProduto"), it.tipoProduto);
    defineValor(l, S("subgrupo"), it.subgrupo);
    defineValor(l, S("Fornecedor"), it.fornecedor);
    defineValor(l, S("CodFornecedor"), it.codFornecedor);
    defineValor(l, S("DESCRICAO2"), it.descricao2);
}

// Words wrapped at 42: the first line, then every further line followed by a blank.
std::pair<QString, QString> extensoEmLinhas(const QString &texto)
{
    const QString quebrado = shell::FQuebraLinhas(texto, 42);
    if (quebrado.isEmpty())
        return {};
    const QStringList linhas = quebrado.split(QLatin1Char('\n'));
    QString resto;
    for (int i = 1; i < linhas.size(); ++i)
        resto += linhas[i] + QLatin1Char(' ');
    return {linhas.first(), resto};
}

} // namespace

OpcoesLaser OpcoesLaser::daSessao(const shell::Sessao &sessao)
{
    OpcoesLaser o;
    o.meiaPagina = sessao.variante(kVarianteLaserMeiaPagina);
    o.itensSimples = sessao.variante(kVarianteLaserItensSimples);
    o.resumoCliente = sessao.variante(kVarianteLaserResumoCliente);
    o.formasPagamento = sessao.variante(kVarianteLaserFormasPagamento);
    o.duasParcelas = sessao.variante(kVarianteLaserDuasParcelas);
    return o;
}

QString TFPDVLaser::FNomeMes(const QString &mes, const QString &atual)
{
    bool ok = false;
    const int n = mes.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 12 ? shell::FNomeMes(n) : atual;
}

QString FDataPorExtensoLaser(const QDate &data)
{
    if (!data.isValid())
        return {};
    return S("%1 de %2 de %3")
        .arg(data.toString(S("dd")), shell::FNomeMes(data.month()), data.toString(S("yyyy")));
}

QString FTextoComMascara(const QString &texto, const QString &mascara)
{
    const QStringList partes = mascara.split(QLatin1Char(';'));
    const QString m = partes.value(0);
    const QChar branco = partes.value(2).isEmpty() ? QLatin1Char(' ') : partes.value(2).at(0);
    static const QString marcas = S("09#LlAaCc");
    QString saida;
    int i = 0;
    for (const QChar c : m) {
        if (marcas.contains(c))
            saida += i < texto.size() ? texto.at(i++) : branco;
        else
            saida += c;
    }
    return saida;
}

ResultadoLaser FMontaLaser(const EntradaLaser &e, const OpcoesLaser &op, const shell::Sessao &sessao,
                           const QString &modelo)
{
    ResultadoLaser r;
    r.modelo = modelo;
    auto &d = r.dados;
    const QString mask2 = S("###,##0.00"), maskLista = S("###,###,###,##0.00");

    // Every view exists on every printout; those a step does not fill stay empty.
    for (const auto &[nome, visao] : e.visoesLidas)
        d.visao(nome) = visao;
    for (const char *nome : {"DSFilial", "dscTransportadora", "dscCidadeCob", "dscCidadeEnt", "DsEncerra",
                             "dscCredito", "dsPedidoIKit", "DsDocuRec2", "DsPedidoC2", "DsPedidoI2"})
        d.visao(S(nome));
    VisaoRelatorio &cab = d.visao(S("DSPedidoC"));
    cab.colunas = e.colunasCabecalho;
    if (!e.cabecalho.empty())
        cab.linhas.push_back(e.cabecalho);
    VisaoRelatorio &itens = d.visao(S("DSPedidoI"));
    itens.colunas = kColunasItens;
    VisaoRelatorio &itens1 = d.visao(S("DSPedidoI1"));
    itens1.colunas = {S("PAGINA"),    S("CODPROD"), S("DESCRICAO"), S("QUANTIDADE"), S("UNIDADESAIDA"),
                      S("PRECOUNIT"), S("TOTAL"),   S("DescPerc"),  S("Desconto"),   S("MarcaTroca")};
    VisaoRelatorio &docu = d.visao(S("DSDocuRec"));
    docu.colunas = kColunasDocuRec;
    VisaoRelatorio &temp = d.visao(S("DsTemp"));
    temp.colunas = kColunasTemp;
    VisaoRelatorio &totais = d.visao(S("dscTotais"));
    totais.colunas = {S("totalProdutos"), S("totalServicos")};
    d.visao(S("DsFormaPgto")).colunas = {S("FormaPgto")};
    d.visao(S("DsDados")).colunas = {S("Empresa"),  S("Filial"),   S("InscEst"), S("Cliente"),
                                     S("Estado"),   S("Endereco"), S("CEPTel"),  S("Condicao"),
                                     S("Vendedor"), S("Qtd"),      S("Total")};
    d.visao(S("DsFormaPgtoDetalhe")).colunas = colunasFormaPgtoDetalhe();

    // Summary row of branch and client.
    if (op.resumoCliente) {
        LinhaRelatorio &l = d.visao(S("DsDados")).novaLinha();
        defineValor(l, S("Empresa"), e.filialNome + QLatin1Char(' ') + e.filialTelefone);
        defineValor(l, S("Filial"), e.codFilial);
        defineValor(l, S("InscEst"), e.inscEst);
        defineValor(l, S("Cliente"), e.nomeCliente);
        defineValor(l, S("Estado"), e.estado + S(" - ") + e.cidade);
        defineValor(l, S("Endereco"), e.bairro + S(" - ") + e.endereco);
        QString fone = e.fone;
        if (!e.fone.trimmed().isEmpty())
            fone = formata(S("(##) 0000-0000"), Decimal::doTexto(shell::FSomenteNumeros(e.fone)));
        defineValor(l, S("CEPTel"), S("CEP: ") + e.cep + S(" - Fone: ") + fone);
        defineValor(l, S("Condicao"), e.prazo);
        defineValor(l, S("Vendedor"), e.vendedor);
        defineValor(l, S("Qtd"), QString::number(e.qtdItens));
        defineValor(l, S("Total"), e.somaQuantidades.texto());
    }

    // Payment forms of the closing.
    if (op.formasPagamento) {
        LinhaRelatorio &l = d.visao(S("DsFormaPgtoDetalhe")).novaLinha();
        const Decimal dinheiro = e.pgDinheiro - e.pgTroco;
        const auto forma = [&l](const char *sufixo, const char *texto, const Decimal &valor) {
            defineValor(l, S("FormaPgto%1").arg(QLatin1String(sufixo)), S(texto));
            defineValor(l, S("ValorPgto%1").arg(QLatin1String(sufixo)), formata(S("#,###,##0.00"), valor));
        };
        if (dinheiro > Decimal(0))
            forma("Din", "DINHEIRO:", dinheiro);
        if (e.pgConvenio > Decimal(0))
            forma("Con", "CONVENIO:", e.pgConvenio);
        if (e.pgCheque > Decimal(0))
            forma("ChA", "CHEQUE À VISTA:", e.pgCheque);
        if (e.pgChPre > Decimal(0))
            forma("ChP", "CHEQUE À PRAZO:", e.pgChPre);
        if (e.pgReceber > Decimal(0))
            for (int i = 0; i < int(e.abertas.size()) && i < 6; ++i) {
                defineValor(l, S("FormaPgto%1").arg(i), S("CONTAS A RECEBER"));
                defineValor(l, S("ValorPgto%1").arg(i),
                            formata(S("#,###,##0.00"), e.abertas[std::size_t(i)].saldo));
                defineValor(l, S("DtVencimentoPgto%1").arg(i),
                            dataTexto(e.abertas[std::size_t(i)].vencimento));
            }
    }
    if (op.meiaPagina) {
        LinhaRelatorio &l = d.visao(S("DsFormaPgto")).novaLinha();
        if (!e.formaPgtoImportado.trimmed().isEmpty())
            defineValor(l, S("FormaPgto"), S("Forma Pgto: ") + e.formaPgtoImportado.trimmed());
    }

    // "pForo": clause 4 when the contract has a payment clause.
    LinhaRelatorio &primeira = docu.novaLinha();
    defineValor(primeira, S("Observacao1"), e.observacao1);
    defineValor(primeira, S("TotalPedido"), formata(mask2, e.totalPedido));
    d.defineParametro(S("pForo"), e.receber.empty() ? S("3. FORO") : S("4. FORO"));

    // Item lines.
    Decimal subtotal, peso;
    if (op.listaSimples()) {
        for (const ItemLaser &it : e.itens) {
            linhaItem(itens.novaLinha(), it);
            if (op.meiaPagina) {
                LinhaRelatorio &c = itens1.novaLinha();
                const LinhaRelatorio &o = itens.linhas.back();
                for (const char *col :
                     {"PAGINA", "CODPROD", "DESCRICAO", "QUANTIDADE", "PRECOUNIT", "UNIDADESAIDA", "TOTAL"})
                    defineValor(c, S(col), o.at(S(col)));
            }
            // The discount below divides by it: every simple list counts its subtotal.
            subtotal += it.precoUnit * it.quantidade;
        }
    } else {
        for (const ItemLaser &it : e.itens) {
            LinhaRelatorio &l = itens.novaLinha();
            linhaItem(l, it);
            defineValor(l, S("Referencia"), it.referencia);
            defineValor(l, S("DescricaoGrade"), it.descricaoGrade);
            const auto troca = std::find_if(e.itensTroca.begin(), e.itensTroca.end(),
                                            [&it](const ItemLaser &t) { return t.codProd == it.codProd; });
            if (troca != e.itensTroca.end()) {
                defineValor(l, S("QUANTIDADE"), numeroItem(it.quantidade - troca->quantidade));
                defineValor(l, S("TOTAL"), numeroItem(it.total - troca->total));
            }
            subtotal += it.precoUnit * it.quantidade;
            peso += it.peso;
        }
        for (const ItemLaser &t : e.itensTroca) {
            LinhaRelatorio &l = itens.novaLinha();
            linhaItem(l, t);
            defineValor(l, S("DESCRICAO"), S("* ") + t.descricao);
            defineValor(l, S("MarcaTroca"), S("(*)"));
            peso -= t.peso;
        }
        if (e.tamanhoQtdItens > 0)
            while (itens.linhas.size() % std::size_t(e.tamanhoQtdItens) != 0)
                itens.novaLinha();
    }
    // A long order goes on the second half-page template beside the first.
    if (op.meiaPagina)
        r.modelo = int(itens.linhas.size()) > e.numItensMeiaPag
                       ? impressao::FNomeVizinho(modelo, S("PdvLaser2.rav"))
                       : modelo.trimmed();

    // Receivables.
    int contador = 0;
    QString vencimentos, valores, documentos;
    Decimal totalNp;
    QDate dataNp;
    QString valorExtenso = S("ZERO REAIS");
    if (e.receber.empty()) {
        vencimentos = dataTexto(e.dataPedido);
        valores = formata(maskLista, e.totalPedido);
        documentos = e.codPedido;
        contador = 1;
        totalNp = e.totalPedido;
        dataNp = e.dataPedido;
    } else {
        docu.linhas.clear();
        if (int(e.receber.size()) > kMaxParcelasLaser)
            r.avisos << kMsgParcelasLaserExcedidas.arg(e.receber.size()).arg(kMaxParcelasLaser);
        int n = 0;
        for (const ReceberLaser &p : e.receber) {
            if (p.vencimento > p.emissao)
                totalNp += p.valor;
            ++contador;
            dataNp = p.vencimento;
            if (++n > kMaxParcelasLaser)
                continue;
            LinhaRelatorio &l = docu.novaLinha();
            defineValor(l, S("Observacao1"), e.observacao1);
            defineValor(l, S("TotalPedido"), formata(mask2, e.totalPedido));
            defineValor(l, S("CodDocto"), p.codDocto);
            defineValor(l, S("VencimentoExt"), FDataPorExtensoLaser(p.vencimento));
            defineValor(l, S("ValorDocto"), formata(mask2, p.valor));
            defineValor(l, S("Dt_Emissao"), dataTexto(p.emissao));
            defineValor(l, S("Dt_Vencimento"), dataTexto(p.vencimento));
            defineValor(l, S("NomeEmpresa"), p.nomeEmpresa);
            defineValor(l, S("Endereco"), p.endereco);
            defineValor(l, S("Cgc"), p.cgc);
            vencimentos += dataTexto(p.vencimento) + QLatin1Char('\r');
            valores += S("R$ ") + formata(maskLista, p.valor) + QLatin1Char('\r');
            documentos += p.codDocto + QLatin1Char('\r');
        }
        valorExtenso = extenso(e.totalPedido);
    }
    d.defineParametro(S("DtVenc"), vencimentos);
    d.defineParametro(S("VlrParc"), valores);
    d.defineParametro(S("NroDocto"), documentos);
    d.defineParametro(S("DtVencNp"), FDataPorExtensoLaser(dataNp));
    d.defineParametro(S("TotalNp"), formata(maskLista, totalNp));
    d.defineParametro(S("VlrExtensoNp"), extenso(totalNp));
    d.defineParametro(S("CountPedidoI"), QString::number(e.itens.size()));
    d.defineParametro(S("VlrEntrada"), formata(S("###,###,###0.00"), e.vlrDinheiro));
    d.defineParametro(S("PontosPedido"), shell::FTruncaDecimais(0, e.totalPedido).texto(0));

    d.defineParametro(S("CepMascara"), FTextoComMascara(e.cep, S("00000-000;0;_")));
    d.defineParametro(S("CpfMascara"), e.pessoaFj == u"F"
                                           ? FTextoComMascara(e.cgccpf, S("000.000.000-00;0"))
                                           : FTextoComMascara(e.cgccpf, S("99.999.999/9999-99;0;_")));
    d.defineParametro(S("TelMascara"),
                      e.fone.isEmpty() ? QString() : FTextoComMascara(e.fone, e.mascaraTelefone + S(";0")));
    d.defineParametro(S("CgcComMascara"), FTextoComMascara(e.filialCgc, S("99.999.999/9999-99;0;_")));

    d.defineParametro(S("NumParcela"), QString::number(contador) + (contador > 1 ? S(" VEZES") : S(" VEZ")));
    d.defineParametro(S("CabecalhoContrato"),
                      S("CONTRATO QUE FAZEM ENTRE SI, DE UM LADO ") + e.nomeCliente + S(" SITUADO A ") +
                          e.endereco + S(", ") + e.bairro + S(" - ") + e.nomeCidadeCli +
                          S(" - DORAVANTE DENOMINADO CONTRATANTE, E DE OUTRO A ") + sessao.NomeFilialAtual +
                          S(", CNPJ ") + e.filialCgc + S(", SITUADA A ") + e.filialEndereco + S(", ") +
                          e.filialBairro + S(" - ") + e.filialCidade +
                          S(", DORAVANTE DENOMINADA CONTRATADA, PARA A PRESTAÇÃO ") +
                          S("DOS SERVIÇOS ABAIXO DESCRITOS."));
    d.defineParametro(
        S("TextoGarantias"),
        S("1. A obra civil tem garantia prevista pelo Código Civil.\r2. Defeitos de materiais, assim como "
          "desgaste dos mesmos não estão cobertos por nossa garantia.\r3. Serviços extras, combinados entre "
          "o "
          "cliente e nossos funcionários, não estarão cobertos pela garantia da ") +
            sessao.NomeFilialAtual + S(" e irão gerar uma sobre taxa. ") +
            S("A nossa empresa só se responsabiliza por serviços descritos em contrato.") + S("\r") +
            S("4. Término da obra: previsto para ") + dataTexto(e.dataEntrega) + S(", salvo de chuva."));
    d.defineParametro(S("pDataValidade"), e.dataValidade ? dataTexto(*e.dataValidade) : QString());
    d.defineParametro(S("CidadeData"),
                      e.filialCidade + S(", ") + FDataPorExtensoLaser(sessao.dataMovimento()));

    if (op.duasParcelas) {
        while (docu.linhas.size() < 2)
            docu.novaLinha();
        valorExtenso = extenso(!e.receber.empty() && !e.receber.front().valor.zero() ? e.receber.front().valor
                                                                                     : e.totalPedido);
    }

    // Totals and texts.
    const Decimal trocoPago = e.vlrTroco > Decimal(0) ? e.vlrTroco - e.creditoGerado : Decimal(0);
    LinhaRelatorio &t = temp.novaLinha();
    defineValor(t, S("VlrTotDinheiro"), formata(mask2, e.vlrDinheiro - trocoPago));
    defineValor(t, S("Valor"), valorExtenso);
    // The header's discount: an order without receivables has one too.
    const Decimal desconto = e.descontoVlr + e.descontoPerc * subtotal / Decimal(100);
    const QString textoDesconto = formata(mask2, desconto);
    defineValor(t, S("Desconto"), textoDesconto);
    if (!subtotal.zero() && !e.descontoVlr.zero())
        defineValor(t, S("DescPerc"),
                    formata(mask2, shell::FTextoParaValor(QString(textoDesconto).remove(QLatin1Char('.'))) *
                                       Decimal(100) / subtotal));
    else
        defineValor(t, S("DescPerc"), formata(mask2, e.descontoPerc));
    defineValor(t, S("SubTotal"), formata(mask2, subtotal));
    defineValor(t, S("SubTotalTroca"), formata(mask2, e.descontoTroca));
    defineValor(t, S("DescontoTotal"),
                formata(mask2, shell::FArredonda(2, e.vlrAcrescimo + subtotal) -
                                   shell::FArredonda(2, e.totalPedido)));
    defineValor(t, S("Acrescimo"), formata(mask2, e.vlrAcrescimo));
    defineValor(t, S("TotalPedido"),
                formata(mask2, e.totalPedido >= e.descontoTroca ? e.totalPedido - e.descontoTroca
                                                                : e.descontoTroca - e.totalPedido));
    const Decimal final = e.totalPedido - e.descontoTroca + e.frete;
    defineValor(t, S("TotalFinal"), final > Decimal(0) ? formata(mask2, final) : S("0,00"));
    defineValor(t, S("CreditoTroco"),
                e.vlrTrocoEncerramento ? formata(mask2, *e.vlrTrocoEncerramento) : QString());
    defineValor(t, S("TotalPeso"), formata(mask2, peso));
    defineValor(t, S("ClienteStatus"), e.codCliente + S(" - ") + e.codClasCli + S(" - ") + e.nomeCliente);
    defineValor(t, S("MarcaFaturamento"),
                e.faturado.trimmed() == u"Faturado" ? QString() : S("(NÃO FATURADO)"));
    defineValor(t, S("Reimpressao"),
                e.vezesImpresso == 0 ? QString() : S("%1ª VIA").arg(e.vezesImpresso + 1));
    const auto [ext1, ext2] = extensoEmLinhas(valorExtenso);
    defineValor(t, S("Extenso1"), ext1);
    defineValor(t, S("Extenso2"), ext2);

    Decimal produtos, servicos = e.frete;
    for (const ItemLaser &it : e.itens)
        (it.tipoProduto == u"P" ? produtos : servicos) += it.total;
    LinhaRelatorio &tt = totais.novaLinha();
    defineValor(tt, S("totalProdutos"), formata(mask2, produtos));
    defineValor(tt, S("totalServicos"), formata(mask2, servicos));
    return r;
}

} // namespace pdv
