#include "ImportacaoOc.h"

#include "products/Produto.h"
#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/ChecagensCabecalho.h"
#include "purchases/entrada/DadosMostrados.h"
#include "purchases/entrada/GravacaoCompleta.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/TotaisEntrada.h"
#include "registers/TitulosPagar.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Moeda.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString dinheiro(const Decimal &v)
{
    return shell::FArredonda(2, v).texto(2, QLatin1Char(','));
}

Decimal valorDe(const EntradaProdutos &e, const char *campo)
{
    return shell::FValorDigitado(e.texto(S(campo)));
}

bool parametroSim(db::Conexao &conexao, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(conexao, tabela, coluna).trimmed() == QLatin1String("S");
}

// The lines' quantities and prices net of their discount, in the local currency.
std::vector<LinhaTotalOc> linhasTotais(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const std::vector<LinhaOc> &linhas)
{
    std::vector<LinhaTotalOc> v;
    v.reserve(linhas.size());
    for (const LinhaOc &l : linhas)
        v.push_back({l.quantidade, FPrecoMoedaLocal(conexao, sessao, l, l.precoUnit - l.desconto), l.aliqIpi,
                     l.aliqIcms});
    return v;
}

void escreveTotais(EntradaProdutos &e, const TotaisOc &t)
{
    e.defineTexto(S("TotalNf"), dinheiro(t.totalNf));
    e.defineTexto(S("TotalIPI"), dinheiro(t.totalIpi));
    e.defineTexto(S("TotalIcm"), dinheiro(t.totalIcm));
    e.defineTexto(S("BaseIcmNota"), dinheiro(t.baseIcmNota));
}

} // namespace

std::vector<LinhaOc> FLinhasOc(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa,
                               bool trava)
{
    QString sql = S("SELECT CODITEM, CODGRADE, TIPOITEM, CODMOEDA, DT_ENTREGA, QUANTIDADE, QUANTENTREGUE, "
                    "PRECOUNIT, DESCONTO, ALIQIPI, ALIQICMS, COTACAO FROM OCITENS WHERE NUMEROOC = :N AND "
                    "CODEMPRESA = :E ORDER BY CODITEM, CODGRADE");
    if (trava)
        sql += S(" WITH LOCK");
    const db::Resultado r = conexao.consultar(
        sql, {{S("N"), FCodigoPreenchido(numeroOc, 6)}, {S("E"), FCodigoPreenchido(codEmpresa, 2)}});
    std::vector<LinhaOc> v;
    std::map<QString, std::optional<db::Linha>> produtos;
    for (const db::Linha &x : r) {
        LinhaOc l;
        const auto t = [&x](const char16_t *c) { return x.texto(QStringView(c)).trimmed(); };
        l.codItem = t(u"CODITEM");
        l.codGrade = t(u"CODGRADE").isEmpty() ? S("0000") : t(u"CODGRADE");
        l.tipoItem = t(u"TIPOITEM");
        l.codMoeda = t(u"CODMOEDA");
        l.dtEntrega = t(u"DT_ENTREGA");
        l.quantidade = x.decimal(u"QUANTIDADE");
        l.entregue = x.decimal(u"QUANTENTREGUE");
        l.precoUnit = x.decimal(u"PRECOUNIT");
        l.desconto = x.decimal(u"DESCONTO");
        l.aliqIpi = x.decimal(u"ALIQIPI");
        l.aliqIcms = x.decimal(u"ALIQICMS");
        l.cotacao = x.decimal(u"COTACAO");
        auto it = produtos.find(l.codItem);
        if (it == produtos.end())
            it = produtos
                     .emplace(l.codItem,
                              produtos::FRegistroProduto(conexao, produtos::ChaveProduto::Codigo, l.codItem))
                     .first;
        if (const std::optional<db::Linha> &p = it->second) {
            const auto pt = [&p](const char16_t *c) {
                return p->temColuna(QStringView(c)) ? p->texto(QStringView(c)).trimmed() : QString();
            };
            l.descricao = pt(u"DESCRICAO");
            l.descricao2 = pt(u"DESCRICAO2");
            l.unidadeEnt = pt(u"UNIDADEENT");
            l.codTribut00 = pt(u"CODTRIBUT00");
            l.controlaLote = pt(u"CONTROLELOTE") == QLatin1String("S");
            l.controlaSerie = pt(u"CONTROLESERIE") == QLatin1String("S");
            l.substrib = pt(u"SUBSTRIB") == QLatin1String("S");
            l.grade = int(p->inteiro(u"GRADE"));
            l.cadastrado = true;
        }
        v.push_back(std::move(l));
    }
    return v;
}

db::Resultado FOrdensAbertas(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT NUMEROOC FROM OCCABEC WHERE FECHADO IS NULL OR FECHADO <> 'S' ORDER BY NUMEROOC"));
    auto colunas = std::make_shared<const db::Colunas>(
        QStringList{S("NUMEROOC"), S("DT_EMISSAO"), S("CODCOMPRADOR"), S("NOMEC"), S("CODFORNEC"), S("NOMEF"),
                    S("CODPRAZO"), S("DESCRICAO")});
    std::vector<db::Linha> linhas;
    for (const db::Linha &x : r) {
        const std::optional<CabecalhoOrdemCompra> o =
            FMontaSQLOcCabec(conexao, x.texto(u"NUMEROOC").trimmed());
        // As the list's inner joins: an order without its supplier or buyer is not offered.
        if (!o || o->nomeFornec.isEmpty() || o->nomeComprador.isEmpty())
            continue;
        linhas.emplace_back(colunas,
                            std::vector<db::Valor>{o->numeroOc, o->emissao, o->codComprador, o->nomeComprador,
                                                   o->codFornec, o->nomeFornec, o->codPrazo, o->nomePrazo});
    }
    return db::Resultado(colunas, std::move(linhas));
}

std::optional<db::Linha> FLinhaOcCabec(db::Conexao &conexao, const QString &numeroOc)
{
    if (numeroOc.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r = conexao.consultar(S("SELECT * FROM OCCABEC WHERE NUMEROOC = :PNUMEROOC"),
                                              {{S("PNUMEROOC"), FCodigoPreenchido(numeroOc, 6)}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

Decimal FPrecoMoedaLocal(db::Conexao &conexao, const shell::Sessao &sessao, const LinhaOc &l,
                         const Decimal &preco, const QString &data)
{
    if (l.codMoeda.isEmpty() || l.codMoeda == QLatin1String("01"))
        return preco;
    return shell::FConverteMoedaValor(conexao, sessao, S("01"), l.codMoeda, data, preco);
}

Decimal FValorItensOc(const std::vector<LinhaTotalOc> &linhas)
{
    Decimal v;
    for (const LinhaTotalOc &l : linhas)
        v += l.quantidade * l.precoLiquido;
    return v;
}

TotaisOc PCalculaTotaisOC(const std::vector<LinhaTotalOc> &linhas, const Decimal &descVlrNf,
                          const Decimal &encargos, const Decimal &icmSubstit, const Decimal &valorItens)
{
    TotaisOc t;
    t.valorItens = valorItens;
    Decimal itens;
    for (const LinhaTotalOc &l : linhas) {
        const Decimal linha = l.quantidade * l.precoLiquido;
        const Decimal parte = valorItens.zero() ? Decimal() : linha.dividido(valorItens, 10);
        const Decimal desc = descVlrNf * parte;
        const Decimal enc = encargos * parte;
        t.totalIpi += l.aliqIpi * linha / Decimal(100);
        itens += linha;
        if (l.aliqIcms > Decimal()) {
            // The line's share of the discount comes off its base once.
            const Decimal base = linha + enc - desc;
            t.baseIcmNota += base;
            t.totalIcm += l.aliqIcms * base / Decimal(100);
        }
    }
    t.totalNf = itens + t.totalIpi + encargos + icmSubstit - descVlrNf;
    return t;
}

shell::Recusa PCarregaParcelasOC(db::Conexao &conexao, EntradaProdutos &e, const QString &numOrd,
                                 const QString &codFornec)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT DT_VENCIMENTO, VALORMOV FROM MOVIPAG WHERE CODFORNEC = :F AND NUMORD = :N ORDER BY "
          "DT_VENCIMENTO"),
        {{S("F"), FCodigoPreenchido(codFornec, 6)}, {S("N"), numOrd.trimmed()}});
    if (r.vazio())
        return {};
    if (r.quantidade() > int(e.parcelas.size()))
        return shell::Recusa::de(kMsgOcParcelasDemais, S("NumeroOc"));
    for (ParcelaEntrada &p : e.parcelas)
        p = {};
    for (int i = 0; i < r.quantidade(); ++i) {
        ParcelaEntrada &p = e.parcelas[std::size_t(i)];
        p.vencimento = r[i].data(u"DT_VENCIMENTO").toString(S("dd/MM/yyyy"));
        p.valor = r[i].decimal(u"VALORMOV");
    }
    return {};
}

void PZeraQuantEntregueNegativa(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa)
{
    shell::PExecutaUnidade(conexao, [&] {
        conexao.executar(
            S("UPDATE OCITENS SET QUANTENTREGUE = 0 WHERE NUMEROOC = :N AND CODEMPRESA = :E AND "
              "QUANTENTREGUE < 0"),
            {{S("N"), FCodigoPreenchido(numeroOc, 6)}, {S("E"), FCodigoPreenchido(codEmpresa, 2)}});
    });
}

bool FOCConferida(db::Conexao &conexao, const QString &numeroOc)
{
    const db::Resultado r =
        conexao.consultar(S("SELECT C.CODSTATUSCONF FROM OCCABEC O JOIN CONFERENCIAOC C ON "
                            "C.NUMEROOC = O.NUMEROOC WHERE O.NUMEROOC = :N"),
                          {{S("N"), FCodigoPreenchido(numeroOc, 6)}});
    return !r.vazio() && r.primeira().texto(u"CODSTATUSCONF").trimmed() == QLatin1String("2");
}

bool FProdutoControlaSerie(db::Conexao &conexao, const QString &codProd)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codProd);
    return p && p->controleSerie.trimmed() == QLatin1String("S");
}

bool FProdutoControlaLote(db::Conexao &conexao, const QString &codProd)
{
    if (!parametroSim(conexao, "PARAFAT", "CONTROLELOTE"))
        return false;
    const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codProd);
    return p && p->controleLote.trimmed() == QLatin1String("S");
}

QString FNumeroCurto(const Decimal &valor)
{
    const Decimal v = valor.normalizado();
    const int casas = std::max(0, v.escala());
    QString m = casas > 0 ? S("#,##0.") + QString(casas, u'0') : S("#,##0");
    return shell::FFormataNumero(m, v).trimmed();
}

FaixaSaldoOc FFaixaSaldoOc(const Decimal &saldo, const Decimal &tolerancia, int decimais)
{
    const Decimal margem = saldo * tolerancia / Decimal(100);
    return {shell::FArredonda(decimais, saldo - margem), shell::FArredonda(decimais, saldo + margem)};
}

QString FMsgQuantidadeForaDaFaixa(const Decimal &saldo, const FaixaSaldoOc &faixa)
{
    if (faixa.inferior == faixa.superior)
        return S("Quantidade informada inválida.\rO saldo disponível é : ") + FNumeroCurto(saldo) + u'.';
    return S("Quantidade informada inválida.\rO saldo disponível para importação está entre ") +
           FNumeroCurto(faixa.inferior) + S(" e ") + FNumeroCurto(faixa.superior) + u'.';
}

void PConfereSaldoOc(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa,
                     const QString &codProd, const QString &codGrade, const Decimal &acrescimo)
{
    if (numeroOc.trimmed().isEmpty() || acrescimo <= Decimal())
        return;
    shell::exigeTransacao(conexao, S("PConfereSaldoOc"));
    const db::Resultado r =
        conexao.consultar(S("SELECT QUANTIDADE, QUANTENTREGUE FROM OCITENS WHERE NUMEROOC = :N AND "
                            "CODEMPRESA = :E AND CODITEM = "
                            ":P AND CODGRADE = :G WITH LOCK"),
                          {{S("N"), FCodigoPreenchido(numeroOc, 6)},
                           {S("E"), FCodigoPreenchido(codEmpresa, 2)},
                           {S("P"), FCodigoPreenchido(codProd, 6)},
                           {S("G"), codGrade.trimmed().isEmpty() ? S("0000") : codGrade.trimmed()}});
    if (r.vazio())
        return;
    const Decimal saldo = r.primeira().decimal(u"QUANTIDADE") - r.primeira().decimal(u"QUANTENTREGUE");
    if (saldo <= Decimal())
        throw shell::ErroNegocio(kMsgOcSemSaldoProduto);
    const Decimal tolerancia =
        shell::FValorDigitado(shell::FValorParametro(conexao, "PARAFAT", "PERCTOLQTDEOC"));
    if (tolerancia.parteInteira() == 0)
        return;
    const int decimais = int(
        shell::FValorDigitado(shell::FValorParametro(conexao, "PARAFAT", "DECIMAISQTDEENT")).parteInteira());
    const FaixaSaldoOc faixa = FFaixaSaldoOc(saldo, tolerancia, decimais);
    if (shell::FArredonda(decimais, acrescimo) > faixa.superior)
        throw shell::ErroNegocio(FMsgQuantidadeForaDaFaixa(saldo, faixa));
}

void PConfereProvisaoOc(db::Conexao &conexao, const QString &numeroOc)
{
    if (numeroOc.trimmed().isEmpty())
        return;
    shell::exigeTransacao(conexao, S("PConfereProvisaoOc"));
    const db::Resultado r = conexao.consultar(S("SELECT TEMPREVPAG, NUMORD FROM OCCABEC WHERE NUMEROOC = :N"),
                                              {{S("N"), FCodigoPreenchido(numeroOc, 6)}});
    if (r.vazio() || r.primeira().texto(u"TEMPREVPAG").trimmed() != QLatin1String("S"))
        return;
    if (cadastros::FTituloLiquidadoNumOrd(conexao, r.primeira().texto(u"NUMORD")))
        throw shell::ErroNegocio(cadastros::kMsgTitulosLiquidados);
}

ResultadoNumeroOc NumeroOcExit2(db::Conexao &conexao, EntradaProdutos &e, const shell::Respostas &respostas)
{
    ResultadoNumeroOc res;
    respostas.recomeca();
    const auto mostraBotao = [&e] {
        e.campo(S("BtMostraOC")).habilitado = true;
        e.campo(S("BtMostraOC")).visivel = true;
    };
    if (!e.campo(S("NumeroOc")).habilitado) {
        mostraBotao();
        return res;
    }
    if (shell::Recusa r = FValidaNumeroOC(conexao, e)) {
        res.abandona = FRecusaAbandonaEntrada(r);
        res.recusa = std::move(r);
        return res;
    }
    if (!e.preenchido(S("NumeroOc")))
        return res;
    const std::optional<db::Linha> oc = FLinhaOcCabec(conexao, e.texto(S("NumeroOc")));
    if (!oc)
        return res;
    const auto t = [&oc](const char16_t *c) { return oc->texto(QStringView(c)).trimmed(); };
    const QString fornecOc = t(u"CODFORNEC"), prazoOc = t(u"CODPRAZO");
    if (e.preenchido(S("CodFornec")) && !fornecOc.isEmpty() &&
        FCodigoPreenchido(e.texto(S("CodFornec")), 6) != FCodigoPreenchido(fornecOc, 6)) {
        res.avisos.push_back({shell::TipoMensagem::Informacao, kMsgOcFornecedorDiferente});
        e.defineTexto(S("CodFornec"), fornecOc);
    }
    if (e.preenchido(S("CodPrazo")) && !prazoOc.isEmpty() && e.texto(S("CodPrazo")) != prazoOc) {
        try {
            if (respostas.pergunta(kMsgOcPrazoDiferente))
                e.defineTexto(S("CodPrazo"), prazoOc);
        } catch (const shell::ErroPergunta &p) {
            res.recusa = shell::Recusa::perguntando(p.texto());
            return res;
        }
    }
    if (!e.preenchido(S("CodFornec")))
        e.defineTexto(S("CodFornec"), fornecOc);
    if (shell::Recusa r = CodFornecExit2(conexao, e)) {
        res.recusa = std::move(r);
        return res;
    }
    if (!e.preenchido(S("CodPrazo")))
        e.defineTexto(S("CodPrazo"), prazoOc);
    if (!e.preenchido(S("CodPrazo")))
        if (shell::Recusa r = PCarregaParcelasOC(conexao, e, t(u"NUMORD"), fornecOc)) {
            res.recusa = std::move(r);
            return res;
        }
    e.defineTexto(S("IcmSubstit"), dinheiro(oc->decimal(u"ICMSUBSTIT")));
    e.defineTexto(S("DescVlrNf"), dinheiro(oc->decimal(u"DESCONTOVLR")));
    e.defineTexto(S("Dt_Emissao"), e.sessao().DataMovAtual);
    PTotaisDaOc(conexao, e);
    e.defineTexto(S("CifFob"), t(u"CIFFOB"));
    const bool completa =
        shell::FValorParametro(conexao, "PARAFAT", "IMPORTAROC").trimmed() == QLatin1String("C");
    if (!completa) {
        e.defineTexto(S("FreteConhec"), dinheiro(oc->decimal(u"VLRFRETE")));
        e.defineTexto(S("CodTranspt"), t(u"CODTRANSPT"));
        if (e.preenchido(S("CodTranspt")))
            if (shell::Recusa r = CodTransptExit2(conexao, e)) {
                res.recusa = std::move(r);
                return res;
            }
    }
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!(op && op->sim("INFOBSLIVROFISCAL")))
        e.defineTexto(S("ObsFisc"), QString());
    PZeraQuantEntregueNegativa(conexao, e.texto(S("NumeroOc")), e.sessao().CodEmpresaAtual);
    if (!completa) {
        mostraBotao();
        return res;
    }
    res.importacaoCompleta = true;
    return res;
}

DadosConhecimentoOc FDadosConhecimentoOc(db::Conexao &conexao, const EntradaProdutos &e)
{
    DadosConhecimentoOc d;
    const std::optional<db::Linha> oc = FLinhaOcCabec(conexao, e.texto(S("NumeroOc")));
    d.totalNfConhec = valorDe(e, "TotalNf");
    d.st = valorDe(e, "IcmSubstit");
    d.contaCxa = e.texto(S("ContaCxa"));
    d.centroCusto = e.texto(S("CentroCusto"));
    const OperacaoEntrada *op = e.operacaoAtual();
    d.obsFiscHabilitada = op && op->sim("INFOBSLIVROFISCAL");
    d.obsFisc = d.obsFiscHabilitada ? e.texto(S("ObsFisc")) : QString();
    if (oc) {
        d.cifFob = oc->texto(u"CIFFOB").trimmed();
        d.codTranspt = oc->texto(u"CODTRANSPT").trimmed();
        d.frete = oc->decimal(u"VLRFRETE");
        d.encargos = oc->decimal(u"ENCARGOS");
        d.desconto = oc->decimal(u"DESCONTOVLR");
    }
    return d;
}

void PPreparaPainelConhecimentoOc(db::Conexao &conexao, const EntradaProdutos &e, PainelConhecimentoOC &p)
{
    const DadosConhecimentoOc d = FDadosConhecimentoOc(conexao, e);
    p.defineTexto(S("NumeroConhecOC"), QString());
    p.defineTexto(S("CodTransptOC"), QString());
    PDesabilitaDadosConhecimentoOC(p);
    // The bill's fields locked; the ST stays open to be typed.
    p.campo(S("STConhec")).habilitado = true;
    p.defineTexto(S("TotalNfConhecOC"), dinheiro(d.totalNfConhec));
    p.defineTexto(S("CifFobOC"), d.cifFob);
    if (d.cifFob == QLatin1String("C") || d.cifFob == QLatin1String("F"))
        p.defineTexto(S("MostraTipoFreteOC"), d.cifFob == QLatin1String("C") ? S("CIF") : S("FOB"));
    p.defineTexto(S("CodTransptOC"), d.codTranspt);
    // The carrier's name; a refusal here is the dialog's to show when its field is left.
    if (!d.codTranspt.isEmpty())
        CodTransptOcExit2(conexao, p);
    p.defineTexto(S("FreteConhecOC"), dinheiro(d.frete));
    p.defineTexto(S("EncargosOC"), dinheiro(d.encargos));
    p.defineTexto(S("DescontoOC"), dinheiro(d.desconto));
    p.defineTexto(S("ContaCxaOC"), d.contaCxa);
    p.defineTexto(S("MostraContaCxaOC"), e.texto(S("MostraContaCxa")));
    p.defineTexto(S("CentroCustoOC"), d.centroCusto);
    p.defineTexto(S("STConhec"), dinheiro(d.st));
    p.campo(S("ObsFiscOC")).habilitado = d.obsFiscHabilitada;
    p.defineTexto(S("ObsFiscOC"), d.obsFisc);
}

void PCopiaPainelConhecimentoOc(const PainelConhecimentoOC &p, EntradaProdutos &e)
{
    const std::pair<const char *, const char *> campos[] = {
        {"FreteConhecOC", "FreteConhec"},
        {"EspecieOC", "Especie"},
        {"CifFobOC", "CifFob"},
        {"SitFreteConhecOC", "SitFreteConhec"},
        {"VencFreteConhOC", "VencFreteConh"},
        {"CodTransptOC", "CodTranspt"},
        {"MostraTransportadoraOc", "MostraTransportadora"},
        {"PlacaVeiculoOc", "PlacaVeiculo"},
        {"BaseIcmConhecOC", "BaseIcmConhec"},
        {"AliqIcmConhecOC", "AliqIcmConhec"},
        {"IcmConhecOC", "IcmConhec"},
        {"NumeroConhecOC", "NumeroConhec"},
        {"NOPConhOC", "NOPConh"},
        {"ObsFiscOC", "ObsFisc"},
        {"SerieFreteConhecOC", "SerieFreteConhec"},
        {"STConhec", "IcmSubstit"},
        {"TotalNfConhecOC", "TotalNfConhec"},
        {"DescontoOC", "DescVlrNf"},
        {"ContaCxaOC", "ContaCxa"},
        {"MostraContaCxaOC", "MostraContaCxa"},
        {"CentroCustoOC", "CentroCusto"},
    };
    for (const auto &[painel, cabecalho] : campos)
        e.defineTexto(S(cabecalho), p.texto(S(painel)));
    e.defineTexto(S("IPIEncargos"), S("0,00"));
    e.defineTexto(S("Dt_Emissao"), e.sessao().DataMovAtual);
    e.defineTexto(S("Dt_ConhecFrete"), e.sessao().DataMovAtual);
}

void PTotaisDaOc(db::Conexao &conexao, EntradaProdutos &e)
{
    const std::vector<LinhaTotalOc> linhas = linhasTotais(
        conexao, e.sessao(), FLinhasOc(conexao, e.texto(S("NumeroOc")), e.sessao().CodEmpresaAtual));
    escreveTotais(e, PCalculaTotaisOC(linhas, valorDe(e, "DescVlrNf"), valorDe(e, "Encargos"),
                                      valorDe(e, "IcmSubstit"), FValorItensOc(linhas)));
}

shell::Recusa FImportaOcCompleta(db::Conexao &conexao, EntradaProdutos &e, const PortasGravacao &portas)
{
    const QString numeroOc = e.texto(S("NumeroOc"));
    const QString empresa = e.sessao().CodEmpresaAtual;
    const bool loteManual = parametroSim(conexao, "PARAFAT", "CONTROLELOTE");
    const Decimal st = valorDe(e, "IcmSubstit");
    const QString dataEntrada = e.texto(S("Dt_Entrada"));
    const auto itensDaOrdem = [&]() {
        // Locked before anything is written: another entry taking the same order waits here, and reads
        // the balance this one leaves.
        const std::vector<LinhaOc> linhas = FLinhasOc(conexao, numeroOc, empresa, true);
        std::vector<ItemImportado> itens;
        for (const LinhaOc &l : linhas) {
            if (loteManual && l.controlaLote)
                throw shell::ErroNegocio(kMsgOcLoteImportacaoCompleta);
            const Decimal saldo = l.saldo();
            if (saldo <= Decimal())
                continue;
            ItemImportado i;
            i.codProd = l.codItem;
            i.grades = {{l.codGrade, saldo}};
            i.preco = FPrecoMoedaLocal(conexao, e.sessao(), l, l.precoUnit, dataEntrada);
            i.desconto = FPrecoMoedaLocal(conexao, e.sessao(), l, l.desconto, dataEntrada);
            i.unidEnt = l.unidadeEnt;
            i.tipoFisc = S("2");
            i.fator = Decimal(1);
            const bool comIcm = l.aliqIcms > Decimal() || st > Decimal();
            const Decimal percDesc =
                i.preco.zero() ? Decimal() : shell::FArredonda(2, i.desconto * Decimal(100) / i.preco);
            i.campos = {{S("MostraProduto"), l.descricao},
                        {S("Descricao2"), l.descricao2},
                        {S("CT"), l.codTribut00},
                        {S("AliqIpi"), dinheiro(l.aliqIpi)},
                        {S("AliqIcm"), dinheiro(l.aliqIcms)},
                        {S("BaseIcm"), comIcm ? S("100,00") : S("0,00")},
                        {S("PercDesc"), dinheiro(percDesc)},
                        {S("PrecoTotal"), dinheiro(saldo * (i.preco - i.desconto))}};
            i.substrib = st > Decimal() && l.substrib;
            itens.push_back(std::move(i));
        }
        if (itens.empty())
            throw shell::ErroNegocio(kMsgOcSemSaldoEmpresa);
        return itens;
    };
    shell::Recusa r = FGravaEntradaComItens(conexao, e, itensDaOrdem, kMsgFalhaImportarOc, portas);
    // The items page's differences of what was imported.
    if (r.aceita())
        PImprimeDiferencas(conexao, e);
    return r;
}

} // namespace compras
