#include "billing/faturamento/TextosNota.h"

#include "billing/faturamento/TotaisNota.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/VlrExtenso.h"

#include <QRegularExpression>

namespace faturamento {

namespace {

const Decimal kCem(100);

QStringList quebraLinhas(const QString &texto)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    return texto.split(quebra);
}

QString fmt(const char *mascara, const Decimal &v)
{
    return shell::formataMascara(QString::fromLatin1(mascara), v);
}

bool vazia(const QString &linha)
{
    return linha.trimmed().isEmpty();
}

} // namespace

void FAdicionaSeAusente(Memo &memo, const QString &texto)
{
    // Compared with the line breaks made alike: a text of several lines is found once added.
    const QStringList linhas = quebraLinhas(texto);
    if (memo.join(QLatin1Char('\n')).contains(linhas.join(QLatin1Char('\n'))))
        return;
    memo << linhas;
}

void PRemoveLinhasRepetidas(Memo &memo)
{
    Memo resultado;
    for (qsizetype i = 0; i < memo.size(); ++i)
        if (!memo.mid(i + 1).contains(memo[i]))
            resultado << memo[i];
    memo = resultado;
}

LayoutTextos FLayoutTextos(std::optional<int> tamanhoObs, std::optional<int> colunaObs,
                           std::optional<int> colunasAdic, std::optional<int> linhasAdic)
{
    // The widths are held in one byte on the printed form's settings.
    LayoutTextos l;
    if (tamanhoObs && *tamanhoObs % 256 != 0)
        l.tamanhoObs = *tamanhoObs % 256;
    if (colunaObs && *colunaObs >= 1)
        l.colunaObs = *colunaObs;
    if (colunasAdic && *colunasAdic >= 1 && *colunasAdic % 256 != 0)
        l.colunasAdic = *colunasAdic % 256;
    if (linhasAdic && *linhasAdic >= 1 && *linhasAdic <= 8)
        l.linhasAdic = *linhasAdic;
    return l;
}

ObservacaoImpressa PFormataMemoObservacao(Memo &observacao, const LayoutTextos &layout)
{
    ObservacaoImpressa r;
    Memo linhas = observacao;
    while (!linhas.isEmpty() && linhas.first().isEmpty())
        linhas.removeFirst();
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    const QString recuo = QStringLiteral("\r\n") + QString(layout.colunaObs, QLatin1Char(' '));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas[i];
        const bool ultima = i == linhas.size() - 1;
        if (linha.isEmpty() && !ultima) {
            r.texto += recuo;
            ++r.linhas;
            continue;
        }
        for (qsizetype p = 0; p < linha.size(); p += layout.tamanhoObs) {
            r.texto += linha.mid(p, layout.tamanhoObs);
            ++r.linhas;
            if (!(ultima && p + layout.tamanhoObs >= linha.size()))
                r.texto += recuo;
        }
    }
    observacao = quebraLinhas(r.texto);
    if (r.texto.isEmpty())
        observacao.clear();
    return r;
}

QStringList PFormataMemoDadosAdic(Memo &dadosAdic, const LayoutTextos &layout, bool emiteNFe)
{
    if (emiteNFe)
        return {};
    const int N = layout.linhasAdic;
    const int C = layout.colunasAdic;
    QStringList saida(N);
    Memo linhas = dadosAdic;
    while (!linhas.isEmpty() && vazia(linhas.first()))
        linhas.removeFirst();
    linhas = linhas.mid(0, N);
    while (linhas.size() < N)
        linhas << QString();
    int k = 0;
    for (const QString &linha : linhas) {
        if (k >= N)
            break;
        if (vazia(linha)) {
            ++k;
            continue;
        }
        for (qsizetype p = 0; p < linha.size() && k < N; p += C) {
            QString peca = linha.mid(p, C);
            peca.remove(QLatin1Char('\r'));
            peca.remove(QLatin1Char('\n'));
            saida[k++] = peca;
        }
    }
    dadosAdic.clear();
    for (const QString &l : saida)
        if (!vazia(l))
            dadosAdic << l;
    PRemoveLinhasRepetidas(dadosAdic);
    return saida;
}

void GradeMensagemTrib::PCarregaGridMensagemTrib(
    const QString &codProd, const QString &codMensagem,
    const std::function<std::optional<QString>(const QString &)> &texto)
{
    if (codMensagem.trimmed().isEmpty())
        return;
    const QString codigo = codMensagem.trimmed().rightJustified(3, QLatin1Char('0'));
    for (MensagemTrib &m : m_linhas) {
        if (m.codigo == codigo) {
            m.produtos = shell::FSubstituiTexto(m.produtos, QStringLiteral(" e "), QStringLiteral(", ")) +
                         QStringLiteral(" e ") + codProd;
            return;
        }
    }
    m_linhas.push_back({codigo, codProd, texto ? texto(codigo).value_or(QString()) : QString()});
}

void PCarregaMensagemTrib(Memo &dadosAdic, const GradeMensagemTrib &grade, bool mensProd,
                          bool usarIcmLucroProduto, const QStringList &linhasIcmLucro)
{
    // Every code is written: a legal text is never left out for want of room on screen.
    for (const MensagemTrib &m : grade.linhas()) {
        if (m.produtos.isEmpty() || m.texto.isEmpty())
            continue;
        const QString mensagem = QLatin1Char('"') + m.texto + QLatin1Char('"');
        FAdicionaSeAusente(dadosAdic, mensProd ? m.produtos + QStringLiteral(" -> ") + mensagem : mensagem);
    }
    if (usarIcmLucroProduto)
        dadosAdic << linhasIcmLucro;
}

void PTextoValoresSubsTrib(Memo &dadosAdic, const OperacaoFatura &op, const StNota &st,
                           bool &textoStJaIncluido)
{
    if (!FSTNaoDestacada(op) || textoStJaIncluido)
        return;
    const Decimal valor = op.subsTribManual ? st.valorNota : st.valorCalculado;
    const Decimal base = op.subsTribManual ? st.baseNota : st.baseCalculada;
    if (valor > Decimal(0)) {
        FAdicionaSeAusente(dadosAdic, QStringLiteral("Valor ICMS ST ") + fmt("######0.00", valor));
        textoStJaIncluido = true;
    }
    if (base > Decimal(0)) {
        FAdicionaSeAusente(dadosAdic, QStringLiteral("Base cálculo ST ") + fmt("######0.00", base));
        textoStJaIncluido = true;
    }
}

Decimal FTotalIpiPedido(const std::vector<ItemFatura> &itens)
{
    Decimal total;
    for (const ItemFatura &i : itens)
        total += i.quantidade * i.precoUnit * i.aliqIpi / kCem;
    return total;
}

void PTextoIpiNaoDestacado(Memo &dadosAdic, bool emiteNFe, const OperacaoFatura &op, const Decimal &totalIpi,
                           bool &textoIpiJaIncluido)
{
    if (!emiteNFe || !op.ipiNaoDestaca || textoIpiJaIncluido || totalIpi.zero())
        return;
    FAdicionaSeAusente(dadosAdic, QStringLiteral("Valor do IPI: ") + fmt("###,###,##0.00", totalIpi));
    textoIpiJaIncluido = true;
}

void PTextoSimplesNacional(Memo &dadosAdic, bool emiteNFe, const OperacaoFatura &op,
                           const ParametrosFatura &p, const std::vector<ItemFatura> &itens,
                           const Decimal &descontoPerc, const Decimal &descontoVlr)
{
    if (!emiteNFe || op.nfeAjuste == QLatin1String("1"))
        return;
    if (p.codRegTribut == QLatin1String("2")) {
        FAdicionaSeAusente(
            dadosAdic,
            QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO "
                           "IMPEDIDO DE RECOLHER O ICMS/ISS PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO "
                           "ART. 20 DA LC 123/2006.       \rNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI."));
        return;
    }
    if (p.codRegTribut != QLatin1String("1"))
        return;
    QString texto = QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA "
                                   "DIREITO A CRÉDITO FISCAL DE IPI.");
    Decimal G, E;
    for (const ItemFatura &i : itens)
        G += i.quantidade * i.precoUnit;
    for (const ItemFatura &i : itens) {
        const QString csosn = i.codCsosn.mid(1, 3);
        if (csosn != QLatin1String("101") && csosn != QLatin1String("201") && csosn != QLatin1String("900"))
            continue;
        const Decimal rateio = G.zero() ? Decimal(0) : descontoVlr * i.precoUnit * i.quantidade / G;
        E = shell::FArredonda(
                p.decimaisValorNF,
                (Decimal(1) - descontoPerc / kCem) * (i.precoUnit - i.descontoVlr) * i.quantidade + E) -
            shell::FArredonda(2, rateio);
    }
    const Decimal credito = p.aliqCredito / kCem * E;
    if (p.permCredito && credito > Decimal(0))
        texto += QStringLiteral(
                     "\rPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1 \rCORRESPONDENTE À "
                     "ALÍQUOTA DE %2 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")
                     .arg(fmt("#,##0.00", credito), fmt("#,##0.00", p.aliqCredito));
    FAdicionaSeAusente(dadosAdic, texto);
}

QString FTextoPisCofinsNota(bool usaLinhasAdicionais, const ParametrosFatura &p,
                            const std::vector<ItemFatura> &itens)
{
    const QString modo = p.calcTributPisCofins;
    if (!usaLinhasAdicionais || (modo != QLatin1String("S") && modo != QLatin1String("I")))
        return {};
    if (p.codRegTribut == QLatin1String("1"))
        return {};
    Decimal tributado, retencao;
    for (const ItemFatura &i : itens) {
        const Decimal v = i.quantidade * i.precoUnit;
        if (i.pisConfRetido == QLatin1String("0"))
            retencao += v;
        else
            tributado += v;
    }
    if (modo == QLatin1String("S"))
        return QStringLiteral("\r\n") +
               (tributado.zero() ? QStringLiteral("TRIBUTADO R$ 0,00")
                                 : QStringLiteral("TRIBUTADO R$ ") + fmt("#,##0.00", tributado)) +
               QStringLiteral("\r\n") +
               (retencao.zero()
                    ? QStringLiteral(
                          "RETENÇÃO PIS/COFINS R$ 0,00 CONF. LEI 10.147/2000 - DECRETO 6.426/2008.")
                    : QStringLiteral("RETENÇÃO PIS/COFINS R$ ") + fmt("#,##0.00", retencao) +
                          QStringLiteral(" CONF. LEI 10.147/2000 - DECRETO 6.426/2008."));
    return QStringLiteral("\r\"") +
           QStringLiteral("ISENTO DE: PIS/PASEP E COFINS CONF. LEI 10.147/2000 - DECRETO 6.426/2008.") +
           QStringLiteral("\" \"R$") + fmt("#,##0.00", tributado) + QStringLiteral("\"\r");
}

void PItensRetemPisCofins(Memo &dadosAdic, const std::vector<ItemFatura> &itens)
{
    const QString rotulo = QStringLiteral("Prods. ret. PIS/COFINS");
    // Only the older line goes: the rest of the additional data stays.
    dadosAdic.erase(std::remove_if(dadosAdic.begin(), dadosAdic.end(),
                                   [&](const QString &l) { return l.startsWith(rotulo); }),
                    dadosAdic.end());
    QStringList codigos;
    for (const ItemFatura &i : itens)
        if (i.pisConfRetido == QLatin1String("0") && !codigos.contains(i.codProd))
            codigos << i.codProd;
    if (codigos.isEmpty())
        return;
    codigos.sort();
    FAdicionaSeAusente(dadosAdic, QStringLiteral("%1: %2").arg(rotulo, codigos.join(QStringLiteral(", "))));
}

std::optional<CupomImportado> FCupomDoPedido(const QString &tipoPedidoImportado,
                                             const QString &codPedidoImportado)
{
    if (tipoPedidoImportado != QLatin1String("56") || codPedidoImportado.trimmed().isEmpty())
        return std::nullopt;
    return CupomImportado{codPedidoImportado.left(2).rightJustified(4, QLatin1Char('0')),
                          codPedidoImportado.mid(2, 6)};
}

void PTextoIcmsCupom(Memo &dadosAdic, const CupomImportado &cupom, const std::vector<ItemCupom> &itens)
{
    Decimal T, icms;
    for (const ItemCupom &i : itens)
        T += i.totalItem;
    for (const ItemCupom &i : itens) {
        const Decimal parte = T.zero() ? Decimal(0) : i.totalItem / T * kCem;
        Decimal x = i.totalItem;
        if (!i.vlrAcrescimo.zero())
            x = i.totalItem + i.vlrAcrescimo * parte / kCem;
        else if (!i.vlrDesconto.zero())
            x = i.totalItem - i.vlrDesconto * parte / kCem;
        icms += i.aliqIcms / kCem * x;
    }
    dadosAdic << QStringLiteral("ICMS recolhido através do cupom: ") + cupom.cupom
              << QStringLiteral("Valor do ICMS: R$ ") + fmt("0.00", icms);
}

void PMontaResumoICM(Memo &dadosAdic, const std::vector<GrupoResumoIcm> &grupos)
{
    if (grupos.empty())
        return;
    dadosAdic << QStringLiteral("Aliq % | Base % |     VLR | VLR ICM");
    for (const GrupoResumoIcm &g : grupos) {
        const Decimal base = g.baseIcm.zero() ? g.total : g.total * g.baseIcm / kCem;
        const Decimal icms = g.aliqIcm * base / kCem;
        dadosAdic << shell::FFormataNumero(QStringLiteral("##0.00"), g.aliqIcm) + QStringLiteral(" | ") +
                         fmt("##0.00", g.substribSaida ? Decimal(0) : g.baseIcm) + QStringLiteral(" |") +
                         shell::FFormataNumero(QStringLiteral("#,##0.00"), g.total) + QStringLiteral(" |") +
                         shell::FFormataNumero(QStringLiteral("#,##0.00"), icms);
    }
}

QStringList FLinhasSubsTribAntecipada(const Decimal &base, const Decimal &debito, const Decimal &credito,
                                      const ParametrosFatura &p)
{
    if (!(shell::FArredonda(2, debito - credito) > Decimal(0)))
        return {};
    QStringList l;
    if (p.varianteTextoSubsTribAnexoXV)
        l << QStringLiteral("IMPOSTO RECOLHIDO POR SUBSTITUICAO TRIBUTARIA NOS")
          << QStringLiteral("TERMOS DO ITEM 14 PARTE 2 DO ANEXO XV DO RCMS/02.");
    else if (p.varianteDadosAdicionaisComObservacao)
        l << QStringLiteral("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43080/02 ANEXO XV ART 37 DO RICMS.");
    else
        l << QStringLiteral("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS.");
    l << QStringLiteral("BASE S.T.: R$ ") + fmt("#,##0.00", base) + QStringLiteral("   VALOR S.T.: R$ ") +
             fmt("#,##0.00", debito - credito);
    if (!p.mensagemNFST.trimmed().isEmpty())
        l << p.mensagemNFST;
    return l;
}

StAntecipada PSubsTribPeloCusto(const std::vector<ItemStCusto> &itens, const Decimal &aliqEstadoFilial)
{
    StAntecipada s;
    for (const ItemStCusto &i : itens) {
        const Decimal v = i.quantidade * i.precoCusto * (Decimal(1) + i.aliqIpi / kCem) *
                          (Decimal(1) + i.lucroSubstrib / kCem);
        // A supplier without a state or rate is taken at 18 %.
        const Decimal r = i.aliqEstadoFornecedor && *i.aliqEstadoFornecedor > Decimal(0)
                              ? *i.aliqEstadoFornecedor
                              : Decimal(18);
        s.base += v;
        s.debito += v * aliqEstadoFilial / kCem;
        s.credito += i.quantidade * i.precoCusto * r / kCem;
    }
    if (s.base.zero())
        return {};
    return s;
}

StAntecipada PSubsTribPelaUltimaEntrada(const std::vector<ItemStEntrada> &itens,
                                        const Decimal &aliqEstadoFilial)
{
    StAntecipada s;
    for (const ItemStEntrada &i : itens) {
        const Decimal a = i.quantidade * i.precoNf;
        const Decimal e = a * i.aliqIpi / kCem;
        const Decimal lucro = Decimal(1) + i.lucroSubstrib / kCem;
        s.base += lucro * (a + e);
        s.debito += (a + e) * lucro * aliqEstadoFilial / kCem;
        s.credito += a * i.aliqIcm / kCem;
    }
    return s;
}

TextoStEntradas FTextoSubsTribEntradas(const std::vector<ItemEntradasSt> &itens, bool listaNotas)
{
    TextoStEntradas r;
    QString notas = QStringLiteral("Notas Utilizadas para o calculo da Substituição\r\n");
    Decimal base, st;
    for (const ItemEntradasSt &item : itens) {
        Decimal q = item.quantidade;
        for (const LinhaEntradaSt &l : item.linhas) {
            if (!(q > Decimal(0)))
                break;
            const Decimal c = l.saldo < q ? l.saldo : q;
            q -= c;
            if (listaNotas)
                notas += QStringLiteral("NF.:") + l.numeroNf + QStringLiteral("   FORN.:") + l.codFornec +
                         QStringLiteral("   QUANT:") + fmt("##0.00", c) + QStringLiteral("\r\n");
            if (l.fornecedorDoEstado)
                continue;
            const Decimal d = l.totalNota.zero() ? Decimal(0) : l.totalItem / l.totalNota;
            const Decimal v = c * l.precoNf;
            const Decimal valor = v + l.aliqIpi * v / kCem + d * l.freteNf + d * l.encargos -
                                  (l.descVlrNf * d + v * l.descPerc / kCem);
            const Decimal C = valor * (Decimal(1) + l.dvv / kCem);
            base += C;
            st += C * Decimal(18) / kCem - l.baseIcm * valor / kCem * l.aliqIcm / kCem;
        }
    }
    if (!(st > Decimal(0)))
        return r;
    if (listaNotas)
        r.notas = notas;
    r.texto = QStringLiteral("SUBS. TRIB. CONF. DEC. 43941 DE 29/11/2004 \r\nBASE ICMS S.T.: R$ ") +
              fmt("###,##0.00", base) + QStringLiteral(" ICMS: R$ ") + fmt("###,##0.00", st);
    return r;
}

CreditoIcms PTextoCreditoIcms(Memo &dadosAdic, bool emiteNFe, const OperacaoFatura &op,
                              const Decimal &valorIcm)
{
    CreditoIcms c;
    if (!emiteNFe)
        return c;
    if (op.nfeAjuste == QLatin1String("1")) {
        shell::TVlrExtenso extenso;
        if (!valorIcm.negativo())
            extenso.setValor(valorIcm);
        QString palavras = extenso.Texto().simplified();
        if (palavras.isEmpty())
            palavras = QStringLiteral("ZERO REAIS");
        dadosAdic = {
            QStringLiteral(
                "Transferência de crédito nos termos do art. 488 da Parte 1 do Anexo IX do RICMS, ") +
            palavras};
        c.aplicado = c.totalPeloIcms = true;
    } else if (op.nfeAjuste == QLatin1String("3") && op.tpOperacao == QLatin1String("A")) {
        dadosAdic = {QStringLiteral("Crédito de ICMS relativo à entrada de bem do ativo permanente")};
        c.aplicado = true;
    }
    return c;
}

namespace {

void compoeFrete(TextosNota &t, const EntradaComposicao &e, const LayoutTextos &layout);

// `peloFrete`: composed from the freight's own composition, which has just written its line; a line
// lost since (cut by the form's room) does not start that composition again.
void compoe(TextosNota &t, const EntradaComposicao &e, bool reiniciaDadosAdic, const LayoutTextos &layout,
            bool peloFrete)
{
    t.Observacao = e.textoBaseObservacao.isEmpty() ? Memo{} : quebraLinhas(e.textoBaseObservacao);
    if (reiniciaDadosAdic)
        t.DadosAdic = e.textoBaseDadosAdic.isEmpty() ? Memo{} : quebraLinhas(e.textoBaseDadosAdic);
    if (!peloFrete && e.tipoFrete == TipoFreteNota::Autonomo &&
        !t.DadosAdic.join(QLatin1Char('\n')).contains(kPrefixoLinhaFrete)) {
        compoeFrete(t, e, layout);
        return;
    }
    t.TextoStJaIncluido = false;
    PTextoValoresSubsTrib(t.DadosAdic, e.operacao, e.st, t.TextoStJaIncluido);
    t.TextoIpiJaIncluido = false;
    PTextoIpiNaoDestacado(t.DadosAdic, e.emiteNFe, e.operacao, FTotalIpiPedido(e.itens),
                          t.TextoIpiJaIncluido);
    PTextoSimplesNacional(t.DadosAdic, e.emiteNFe, e.operacao, e.parametros, e.itens, e.descontoPerc,
                          e.descontoVlr);
    PCarregaMensagemTrib(t.DadosAdic, e.grade, e.parametros.mensProd, e.usarIcmLucroProduto,
                         e.linhasIcmLucro);
    PFormataMemoDadosAdic(t.DadosAdic, layout, e.emiteNFe);
    const QString pisCofins = FTextoPisCofinsNota(e.usaLinhasAdicionais, e.parametros, e.itens);
    if (!pisCofins.isEmpty())
        FAdicionaSeAusente(t.DadosAdic, pisCofins);
    const Retencoes &r = e.retencoes;
    if (r.ValorIrrf > Decimal(0))
        FAdicionaSeAusente(t.Observacao, QStringLiteral("Valor do IRRF: R$ ") + fmt("##0.00", r.ValorIrrf));
    if (r.ValorRetencoes > Decimal(0)) {
        const QString linha = QStringLiteral("Valor do PIS/COFINS: R$ ") + fmt("##0.00", r.ValorRetencoes);
        FAdicionaSeAusente(t.Observacao, linha);
        FAdicionaSeAusente(t.DadosAdic, linha);
    }
    if (e.retemInss && e.percInss > Decimal(0) && e.valorInssRetido > Decimal(0))
        FAdicionaSeAusente(t.Observacao,
                           QStringLiteral("Valor do INSS: R$ ") + fmt("##0.00", e.valorInssRetido));
    for (const QString &l : e.subsTribAntecipada)
        t.Observacao << l;
    if (e.parametros.varianteDadosAdicionaisComObservacao)
        for (const QString &l : std::as_const(t.Observacao))
            if (!vazia(l))
                FAdicionaSeAusente(t.DadosAdic, l);
    if (e.parametros.impPedDadosAdic)
        FAdicionaSeAusente(t.DadosAdic, QStringLiteral("Pedido: ") + e.codPedido);
}

void compoeFrete(TextosNota &t, const EntradaComposicao &e, const LayoutTextos &layout)
{
    t.DadosAdic = e.textoBaseDadosAdic.isEmpty() ? Memo{} : quebraLinhas(e.textoBaseDadosAdic);
    t.TextoStJaIncluido = t.TextoIpiJaIncluido = false;
    PCarregaMensagemTrib(t.DadosAdic, e.grade, e.parametros.mensProd, e.usarIcmLucroProduto,
                         e.linhasIcmLucro);
    const QString pisCofins = FTextoPisCofinsNota(e.usaLinhasAdicionais, e.parametros, e.itens);
    if (!pisCofins.isEmpty())
        FAdicionaSeAusente(t.DadosAdic, pisCofins);
    if (!e.operacao.observacao.trimmed().isEmpty())
        FAdicionaSeAusente(t.DadosAdic, e.operacao.observacao);
    if (!e.textoProdImportado.isEmpty())
        FAdicionaSeAusente(t.DadosAdic, e.textoProdImportado);
    if (!e.linhaFrete.isEmpty()) {
        t.DadosAdic.removeIf([](const QString &l) { return vazia(l); });
        t.DadosAdic << e.linhaFrete;
    }
    if (!e.linhaIcmsDispensado.isEmpty())
        FAdicionaSeAusente(t.DadosAdic, e.linhaIcmsDispensado);
    PTextoSimplesNacional(t.DadosAdic, e.emiteNFe, e.operacao, e.parametros, e.itens, e.descontoPerc,
                          e.descontoVlr);
    PTextoValoresSubsTrib(t.DadosAdic, e.operacao, e.st, t.TextoStJaIncluido);
    PTextoIpiNaoDestacado(t.DadosAdic, e.emiteNFe, e.operacao, FTotalIpiPedido(e.itens),
                          t.TextoIpiJaIncluido);
    if (e.cupom)
        PTextoIcmsCupom(t.DadosAdic, *e.cupom, e.itensCupom);
    PFormataMemoDadosAdic(t.DadosAdic, layout, e.emiteNFe);
    compoe(t, e, false, layout, true);
}

} // namespace

void PMontaDadosAdicionais(TextosNota &t, const EntradaComposicao &e, bool reiniciaDadosAdic,
                           const LayoutTextos &layout)
{
    compoe(t, e, reiniciaDadosAdic, layout, false);
}

void PMontaDadosAdicionaisFrete(TextosNota &t, const EntradaComposicao &e, const LayoutTextos &layout)
{
    compoeFrete(t, e, layout);
}

} // namespace faturamento
