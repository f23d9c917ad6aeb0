#include "fiscal/sintegra/NotasSaida.h"

#include "fiscal/sintegra/Checagens.h"
#include "fiscal/sintegra/RestituicaoST.h"
#include "shell/db/Conexao.h"
#include "shell/inicio/Sondas.h"
#include "shell/texto/Funcoes.h"

namespace sintegra {

namespace {

const Decimal kUmCentavo = Decimal::doTexto(u"0.01");
const Decimal kCem(100);

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

Decimal maximo0(const Decimal &v)
{
    return v.negativo() ? Decimal() : v;
}

Decimal porCento(const Decimal &v)
{
    return v.dividido(kCem, 12);
}

QString limpa(QString s, const QString &marcas)
{
    for (const QChar c : marcas) {
        s.remove(c);
    }
    return s;
}

QString taxaTexto(const Decimal &aliquota)
{
    return shell::FNumeroZerosEsquerda(4, 0, aliquota * kCem);
}

// The header's CFOPs: the first four characters at positions 1, 6, 11 and 16 of the NOP text.
QStringList cfopsCabecalho(const QString &nop)
{
    return {nop.mid(0, 4), nop.mid(5, 4), nop.mid(10, 4), nop.mid(15, 4)};
}

QString diaMesAno(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString texto1(const db::Linha &l, QStringView c)
{
    return l.texto(c).trimmed();
}

NotaSaida notaDaLinha(const db::Linha &l)
{
    NotaSaida n;
    n.CodEmpresa = l.texto(u"CODEMPRESA");
    n.NumNf = l.texto(u"NUMNF");
    n.Serie = l.texto(u"SERIE");
    n.DtEmissao = l.data(u"DT_EMISSAO");
    n.CodCliente = l.texto(u"CODCLIENTE");
    n.Frete = l.decimal(u"FRETE");
    n.Seguro = l.decimal(u"SEGURO");
    n.OutrasDespesas = l.decimal(u"OUTRASDESPESAS");
    n.TotalICMSSubstrib = l.decimal(u"TOTALICMSSUBSTRIB");
    n.BaseICM = l.decimal(u"BASEICM");
    n.TotalICM = l.decimal(u"TOTALICM");
    n.TotalIPI = l.decimal(u"TOTALIPI");
    n.Cancelado = texto1(l, u"CANCELADO");
    n.TotalNF = l.decimal(u"TOTALNF");
    n.DescontoPerc = l.decimal(u"DESCONTOPERC");
    n.EncForaNF = l.decimal(u"ENCFORANF");
    n.ObsLivroFiscal = l.texto(u"OBSLIVROFISCAL");
    n.TipoFrete = texto1(l, u"TIPOFRETE");
    n.BaseSubsTrib = l.decimal(u"BASESUBSTRIB");
    n.NOP = l.texto(u"NOP").leftJustified(9, QLatin1Char(' ')) + QLatin1Char('/') +
            (l.nulo(u"NOP2") ? QStringLiteral("    /    ") : l.texto(u"NOP2"));
    n.GeraLivros = texto1(l, u"GERALIVROS");
    n.TpOperacao = texto1(l, u"TPOPERACAO");
    n.IpiSempreBaseIcm = texto1(l, u"IPISEMPREBASEICM");
    n.IcmsBaseReduzida = texto1(l, u"ICMSBASEREDUZIDA");
    n.GeraLivroIPI = texto1(l, u"GERALIVROIPI");
    n.IpiIncideFrete = texto1(l, u"IPIINCIDEFRETE");
    n.FreteIncideICMS = texto1(l, u"FRETEINCIDEICMS");
    n.DevCmp = texto1(l, u"DEVCMP");
    n.OutrasDespesasTributadas = texto1(l, u"OUTRASDESPESASTRIBUTADAS");
    n.IpiNfNaoDestaca = texto1(l, u"IPINFNAODESTACA");
    n.CGCCPF = l.texto(u"CGCCPF");
    n.Estado = texto1(l, u"ESTADO");
    n.EstadoEnt = texto1(l, u"ESTADOENT");
    n.InscEst = l.texto(u"INSCEST");
    n.Nome = l.texto(u"NOME");
    n.Endereco = l.texto(u"ENDERECO");
    n.Bairro = l.texto(u"BAIRRO");
    n.Fone = l.texto(u"FONE");
    n.Fax = l.texto(u"FAX");
    n.CEP = l.texto(u"CEP");
    n.PessoaFJ = texto1(l, u"PESSOA_FJ");
    n.CodSegmento = l.texto(u"CODSEGMENTO");
    if (!l.nulo(u"CIDADE")) {
        n.Cidade = l.texto(u"CIDADE");
    }
    n.TipoPedidoImportado = texto1(l, u"TIPOPEDIDOIMPORTADO");
    n.CodPedidoImportado = texto1(l, u"CODPEDIDOIMPORTADO");
    n.Modelo = l.nulo(u"TEMNFE") ? QStringLiteral("01") : QStringLiteral("55");
    n.Denegada = texto1(l, u"STATUSPROC") == QLatin1String("205") ? QStringLiteral("S") : QStringLiteral("N");
    return n;
}

} // namespace

ParteNota FParteNota(const NotaSaida &n, const std::optional<ComplementoNota> &c)
{
    const QString marcasCnpj = QStringLiteral("-/.");
    const QString marcasInsc = QStringLiteral(" ./-");
    ParteNota p;
    if (c) {
        p.CNPJ = shell::FZeroEsquerda(limpa(c->CGCCPF, marcasCnpj), 14);
        p.Inscricao = shell::FAlinhaEsquerda(limpa(c->InscEst, marcasInsc), 14);
        p.UF = c->Estado.trimmed();
        p.Nome = c->Nome;
    } else {
        p.CNPJ = shell::FZeroEsquerda(limpa(n.CGCCPF, marcasCnpj), 14);
        p.Inscricao = shell::FAlinhaEsquerda(limpa(n.InscEst, marcasInsc), 14);
        p.UF = n.EstadoEnt.isEmpty() ? n.Estado : n.EstadoEnt;
        p.Nome = n.Nome;
        if (n.PessoaFJ == QLatin1String("F") && !p.Inscricao.startsWith(QLatin1String("PR"))) {
            p.Inscricao = shell::FAlinhaEsquerda(QStringLiteral("ISENTO"), 14);
        }
    }
    if (p.UF == QLatin1String("EX")) {
        p.CNPJ = QStringLiteral("00000000000000");
        p.Inscricao = QStringLiteral("ISENTO");
    }
    const QString insc = p.Inscricao.trimmed();
    if (insc.isEmpty() || insc == QLatin1String("NAOINSCRITO") || insc == QStringLiteral("NÃOINSCRITO")) {
        p.Inscricao = QStringLiteral("ISENTO");
    }
    return p;
}

QString FSituacaoNota(const NotaSaida &n)
{
    const QString s = n.Denegada == QLatin1String("S") ? QStringLiteral("2") : n.Cancelado;
    return s.trimmed().isEmpty() ? QStringLiteral("N") : s;
}

QString FSerieSintegra(const QString &serieNota, const ConfiguracaoSaidas &cfg, bool serieUEmBranco)
{
    const QString serie = serieNota.trimmed();
    QString s;
    if (!cfg.SerieSintegra.trimmed().isEmpty() && serie == QLatin1String("U")) {
        s = cfg.SerieSintegra.trimmed();
    } else if (!cfg.SerieSintegraD.trimmed().isEmpty() && serie == QLatin1String("D")) {
        s = cfg.SerieSintegraD.trimmed();
    } else {
        s = serie;
    }
    if (s == QLatin1String("U") && serieUEmBranco) {
        s = QStringLiteral(" ");
    }
    return s;
}

ValoresItemSaida FValoresItemSaida(const NotaSaida &n, const ItemNotaSaida &i, const Decimal &totalItens,
                                   const ConfiguracaoSaidas &cfg, bool converterUnidade)
{
    ValoresItemSaida v;
    // Step 21: the rate and the share of the value that forms the base.
    v.Aliquota = !i.BaseICM.zero() ? taxaTexto(i.AliqICM) : QStringLiteral("0000");
    Decimal percBase = i.AliqICM > Decimal() ? i.BaseICM : Decimal();
    if (!cfg.InicioNomeSemAliquotaST.isEmpty() &&
        cfg.NomeEmpresaPrincipal.startsWith(cfg.InicioNomeSemAliquotaST) &&
        i.SubsTribSaida.value_or(QString()).trimmed() == QLatin1String("S")) {
        v.Aliquota = QStringLiteral("0000");
        percBase = Decimal();
    }
    v.CFOP = i.CFOP.trimmed().isEmpty() ? n.NOP.left(4) : i.CFOP.trimmed();
    const bool importacao = v.CFOP.startsWith(QLatin1Char('3'));
    const bool baseImportacao = importacao && cfg.ImportacaoBase;
    // Step 23: an items total of 0 gives the whole invoice to the item.
    v.Share = totalItens > Decimal() ? i.Total.dividido(totalItens, 12) : Decimal(1);
    v.Liquido = i.Total - i.TotDesc;
    v.Desconto = i.TotDesc;
    v.BaseICMS = porCento(v.Liquido * percBase);
    // Step 24.
    const bool freteRateado =
        n.TipoFrete != QLatin1String("1") || cfg.SomarFreteCifTotalNf == QLatin1String("S");
    v.Frete = freteRateado ? n.Frete * v.Share : Decimal();
    // Step 25.
    v.IPI = porCento(i.AliqIPI * v.Liquido);
    const Decimal qtde = converterUnidade ? i.QtdeUnidPadrao : i.Quantidade;
    const Decimal preco = converterUnidade ? i.PrecoUnidPadrao : i.PrecoUnit;
    v.Quantidade = qtde;
    if (!importacao) {
        if (n.OutrasDespesasTributadas == QLatin1String("S")) {
            v.IPI += porCento(i.AliqIPI * n.OutrasDespesas * v.Share);
        }
        if (n.IpiIncideFrete == QLatin1String("S")) {
            v.IPI += porCento(i.AliqIPI * v.Frete);
        }
    } else if (baseImportacao) {
        v.AliqIPI = i.AliqIPI;
        v.IPI = Decimal();
        if (i.AliqIPI > Decimal()) {
            v.BaseIPI = qtde * preco;
            v.IPI = porCento(i.AliqIPI) * v.BaseIPI;
        } else if (n.GeraLivroIPI != QLatin1String("0")) {
            v.OutrasIPI = qtde * preco;
        } else {
            v.IsentaIPI = qtde * preco;
        }
    } else {
        v.IPI += porCento(i.AliqIPI * n.Frete * v.Share) + porCento(i.AliqIPI * n.Seguro * v.Share) +
                 porCento(i.AliqIPI * n.EncForaNF * v.Share);
    }
    // Step 26.
    if (n.FreteIncideICMS == QLatin1String("S") && !cfg.ICMSFreteEstado) {
        v.BaseICMS += porCento(v.Frete * percBase);
    }
    // Step 27.
    if (!importacao) {
        if (n.OutrasDespesasTributadas == QLatin1String("S")) {
            v.BaseICMS += porCento(n.OutrasDespesas * v.Share * percBase);
        }
        if ((n.IpiSempreBaseIcm == QLatin1String("S") || n.PessoaFJ == QLatin1String("F")) &&
            percBase > Decimal()) {
            v.BaseICMS += v.IPI;
        }
    } else if (baseImportacao) {
        const Decimal valor = (preco - i.DescontoVlr) * qtde;
        const Decimal despesas =
            totalItens > Decimal() ? valor.dividido(totalItens, 12) * n.OutrasDespesas : Decimal();
        Decimal base = valor * (Decimal(1) - porCento(n.DescontoPerc)) + v.IPI + despesas;
        // The gross-up by the rate has no meaning at 100 % or more: the base stays as it is.
        if (i.AliqICM < kCem) {
            base = base.dividido(porCento(kCem - i.AliqICM), 12);
        }
        v.BaseICMS = r2(base * porCento(percBase));
    } else {
        v.BaseICMS +=
            porCento(n.Seguro * v.Share * percBase) + porCento(n.OutrasDespesas * v.Share * percBase) + v.IPI;
    }
    // Step 28.
    v.Contabil = n.Seguro * v.Share + v.Liquido + v.IPI + v.Frete + n.OutrasDespesas * v.Share +
                 i.VlrIcmsStNDest + i.VlrIpiNDest;
    v.ICMS = porCento(i.AliqICM * v.BaseICMS);
    if (baseImportacao) {
        v.Contabil += v.ICMS;
    }
    // Step 29.
    if (i.VlrIcmsSt > Decimal() && i.VlrBaseIcmsSt > Decimal()) {
        v.BaseST = i.VlrBaseIcmsSt;
        v.ValorST = i.VlrIcmsSt;
    } else if (n.TotalICMSSubstrib > Decimal() && i.PercBaseSubsTribSaida > Decimal() &&
               i.PercICMSSubsTribSaida > Decimal()) {
        v.BaseST = porCento(i.PercBaseSubsTribSaida * v.Liquido);
        v.ValorST = porCento(i.PercICMSSubsTribSaida * v.BaseST);
    }
    if (v.BaseST > Decimal() && v.ValorST > Decimal()) {
        v.Contabil += v.ValorST;
    }
    // Step 30.
    const QString isentoOutras = i.IsentoOutras.value_or(QString()).trimmed();
    const Decimal diferenca = maximo0(v.Contabil - v.BaseICMS);
    const bool paraOutras =
        isentoOutras.isEmpty() ? n.GeraLivros != QLatin1String("0") : isentoOutras != QLatin1String("0");
    (paraOutras ? v.Outras : v.Isenta) = diferenca;
    // Step 31.
    if (cfg.ICMSFreteEstado && n.FreteIncideICMS == QLatin1String("S") && freteRateado) {
        Decimal &alvo = isentoOutras != QLatin1String("0") ? v.Outras : v.Isenta;
        alvo = maximo0(alvo - n.Frete * v.Share);
    }
    // Step 32.
    if (v.BaseICMS > Decimal() && n.GeraLivros == QLatin1String("3")) {
        v.Outras += v.BaseICMS;
        v.BaseICMS = Decimal();
        v.ICMS = Decimal();
        v.Aliquota = QStringLiteral("0000");
    }
    // Step 33.
    const QString cst = i.CodTribut.trimmed();
    v.CST = cst.isEmpty() ? QStringLiteral("000") : shell::FZeroEsquerda(cst, 3);
    // Step 34.
    if (n.IcmsBaseReduzida == QLatin1String("S") && i.BaseICM > Decimal() && i.BaseICM < kCem) {
        v.Contabil -= i.VlrIcms.dividido(porCento(i.BaseICM), 12) - i.VlrIcms;
    }
    // Step 35.
    v.Contabil = r2(v.Contabil);
    v.ValorST = r2(v.ValorST);
    v.IPI = r2(v.IPI);
    // Step 38's values.
    v.Registro51 = n.GeraLivroIPI != QLatin1String("2") && cfg.UsarIPI == QLatin1String("S");
    if (v.Registro51) {
        v.AliqIPI = i.AliqIPI;
        const bool paraOutrasIPI = n.GeraLivroIPI != QLatin1String("0");
        if (!baseImportacao) {
            v.IsentaIPI = v.OutrasIPI = Decimal();
            Decimal &alvo = paraOutrasIPI ? v.OutrasIPI : v.IsentaIPI;
            if (!i.AliqIPI.zero()) {
                const Decimal partes[] = {
                    v.ValorST, n.IpiIncideFrete != QLatin1String("S") ? v.Frete : Decimal(),
                    n.OutrasDespesasTributadas != QLatin1String("S") ? n.OutrasDespesas * v.Share : Decimal(),
                    n.Seguro * v.Share};
                for (const Decimal &p : partes) {
                    if (p > Decimal()) {
                        alvo += p;
                    }
                }
            } else {
                alvo = v.Contabil;
            }
            v.BaseIPI = v.Contabil - v.IsentaIPI - v.OutrasIPI - v.IPI;
        } else if (i.AliqIPI > Decimal()) {
            (paraOutrasIPI ? v.OutrasIPI : v.IsentaIPI) = v.Contabil - v.BaseIPI - v.IPI;
        }
    }
    return v;
}

Decimal FAjusteCentavos(const Decimal &contabil, const Decimal &somaItens, const Decimal &totalNf)
{
    const Decimal total = r2(totalNf);
    if (total == somaItens) {
        return contabil;
    }
    const Decimal ajustado = contabil - (somaItens - total);
    return ajustado > kUmCentavo ? ajustado : contabil;
}

ConfiguracaoSaidas FConfiguracaoSaidas(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ConfiguracaoSaidas c;
    const auto primeiro = [&](const QString &sql, QStringView coluna) {
        const db::Resultado r = conexao.consultar(sql);
        return r.vazio() ? QString() : r.primeira().texto(coluna).trimmed();
    };
    c.AvisarNOPErro = primeiro(QStringLiteral("SELECT FIRST 1 AVISARNOPERRO FROM PARAFAT"), u"AVISARNOPERRO");
    c.SomarFreteCifTotalNf =
        primeiro(QStringLiteral("SELECT FIRST 1 SOMARFRETECIFTOTALNF FROM PARANF"), u"SOMARFRETECIFTOTALNF");
    c.ICMSFreteEstado = primeiro(QStringLiteral("SELECT FIRST 1 ICMSFRETEESTADO FROM PARATLM"),
                                 u"ICMSFRETEESTADO") == QLatin1String("S");
    c.ImportacaoBase = FCalcBaseICMSImportacao(conexao) == 1;
    c.UsaNFe = shell::FUsaNFe(conexao, sessao.CodEmpresaAtual);
    const db::Resultado f = conexao.consultar(
        QStringLiteral(
            "SELECT SERIESINTEGRA, SERIESINTEGRAD, USARIPI FROM FILIAIS WHERE CODEMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}});
    if (!f.vazio()) {
        c.SerieSintegra = f.primeira().texto(u"SERIESINTEGRA").trimmed();
        c.SerieSintegraD = f.primeira().texto(u"SERIESINTEGRAD").trimmed();
        c.UsarIPI = f.primeira().texto(u"USARIPI").trimmed();
    }
    return c;
}

namespace {

// The run's state over the invoices: settings, look-ups done once and the refund records.
struct ColetaSaidas
{
    db::Conexao &conexao;
    const shell::Sessao &sessao;
    const OpcoesGeracao &o;
    TDMSintegra &dm;
    ConfiguracaoSaidas cfg;
    RestituicaoST restituicao;
    QHash<QString, QString> produtos, tanques;
    QHash<QString, Decimal> aliqProduto, aliqEstado;

    QString produto(const QString &cod)
    {
        const auto it = produtos.constFind(cod);
        return it != produtos.constEnd() ? *it : *produtos.insert(cod, PVerificaProduto(conexao, dm, cod));
    }
    QString tanque(const QString &cod)
    {
        const auto it = tanques.constFind(cod);
        return it != tanques.constEnd() ? *it : *tanques.insert(cod, PCodTabSefTanque(conexao, cod));
    }
    Decimal aliquotaProduto(const QString &cod)
    {
        const auto it = aliqProduto.constFind(cod);
        return it != aliqProduto.constEnd() ? *it : *aliqProduto.insert(cod, FAliqICMSProduto(conexao, cod));
    }
    Decimal aliquotaEstado(const QString &uf)
    {
        if (uf.trimmed().isEmpty()) {
            return {};
        }
        const auto it = aliqEstado.constFind(uf);
        if (it != aliqEstado.constEnd()) {
            return *it;
        }
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :UF"), {{QStringLiteral("UF"), uf}});
        return *aliqEstado.insert(uf, r.vazio() ? Decimal() : r.primeira().decimal(u"ALIQICM"));
    }
};

// The invoice being gathered: its identity in the records and the values kept between the steps.
struct Atual
{
    NotaSaida n;
    ParteNota parte;
    QString numNf, serie, subSerie, cfop, situacao, data, mes;
    bool cupom = false;
};

void verificaCfop(ColetaSaidas &c, Atual &a, QString &cfop)
{
    PVerificaCFOPEstado(c.dm, c.cfg.AvisarNOPErro, {a.parte.UF, a.numNf, a.serie}, cfop);
    if (limpa(cfop, QStringLiteral("/")).trimmed().isEmpty()) {
        c.dm.PAdicionaErro(QStringLiteral("Atenção!!!\rO CFOP da nota ") + a.numNf +
                           QStringLiteral(" está em branco."));
    }
}

Registro50 base50(const Atual &a)
{
    Registro50 r;
    r.CGC = a.parte.CNPJ;
    r.Inscricao = a.parte.Inscricao;
    r.DataEmissao = a.data;
    r.uf = a.parte.UF;
    r.modelonf = a.n.Modelo;
    r.SerieNf = a.serie;
    r.numnf = a.numNf;
    r.cfop = a.cfop;
    r.emitente = QStringLiteral("P");
    r.aliqicms = QStringLiteral("0000");
    r.situacao = a.situacao;
    r.NomeEmiDest = a.parte.Nome;
    r.ObsLivroFiscal = a.n.ObsLivroFiscal;
    r.Dt_Entrada = r.Dt_EmissaoOriginal = diaMesAno(a.n.DtEmissao);
    r.CodEmiDest = a.n.CodCliente;
    return r;
}

Registro54 linha54(const Atual &a, const QString &item, const QString &cst, const Decimal &valor)
{
    Registro54 r;
    r.cgc = a.parte.CNPJ;
    r.ModeloNf = a.n.Modelo;
    r.serienf = a.serie;
    r.numnf = a.numNf;
    r.cfop = a.cfop;
    r.cst = cst;
    r.Item = item;
    r.codprod = shell::FEspacos(14);
    r.quantidade = Decimal(1);
    r.valortotal = valor;
    r.aliqicms = QStringLiteral("0000");
    return r;
}

void registro53(ColetaSaidas &c, const Atual &a, const Decimal &base, const Decimal &valor)
{
    Registro53 r;
    r.CGC = a.parte.CNPJ;
    r.Inscricao = a.parte.Inscricao;
    r.DataEmissao = a.data;
    r.uf = a.parte.UF;
    r.modelonf = a.n.Modelo;
    r.SerieNf = a.serie;
    r.numnf = a.numNf;
    r.cfop = a.cfop;
    r.emitente = QStringLiteral("P");
    r.basecalc = base;
    r.vlricms = valor;
    r.situacao = a.situacao;
    r.CodAntecipacao = QStringLiteral(" ");
    c.dm.PAdicionaTipo53(r);
}

void registro51(ColetaSaidas &c, const Atual &a, const Decimal &contabil, const Decimal &base,
                const Decimal &ipi, const Decimal &aliq, const Decimal &isenta, const Decimal &outras)
{
    Registro51 r;
    r.cgc = a.parte.CNPJ;
    r.Inscricao = a.parte.Inscricao;
    r.dataemissao = a.data;
    r.uf = a.parte.UF;
    r.serienf = a.serie;
    r.numnf = a.numNf;
    r.cfop = a.cfop;
    r.vlrtotal = contabil;
    r.BaseIPI = base;
    r.valoripi = ipi;
    r.AliquotaIPI = aliq;
    r.isenta = isenta;
    r.outras = outras;
    r.situacao = a.situacao;
    r.Dt_Entrada = diaMesAno(a.n.DtEmissao);
    r.CodEmiDest = a.n.CodCliente;
    c.dm.PAdicionaTipo51(r);
}

// The values of an invoice made from a coupon sale: all zero, CFOP 5929, no series.
void zeraCupom(Atual &a)
{
    a.cfop = QStringLiteral("5929");
    a.serie = QStringLiteral("   ");
}

// Steps 15 to 19: a consumer invoice of series D as record 61 and its items as 61R.
void notaSerieD(ColetaSaidas &c, Atual &a, const std::vector<ItemNotaSaida> &itens)
{
    const NotaSaida &n = a.n;
    a.cfop = n.NOP.left(4);
    Decimal contabil = n.TotalNF, base = n.BaseICM, icms = n.TotalICM, isenta, outras;
    (n.GeraLivros != QLatin1String("0") ? outras : isenta) = maximo0(contabil - base);
    a.subSerie = a.serie.mid(1, 1);
    a.serie = a.serie.left(1);
    if (a.cupom) {
        contabil = base = icms = isenta = outras = Decimal();
        zeraCupom(a);
    }
    verificaCfop(c, a, a.cfop);
    c.dm.PAdicionaTipo61(a.data, QStringLiteral("02"), a.serie, a.subSerie, a.numNf, contabil, base, icms,
                         isenta, outras);
    const Decimal total = FTotalItensNotaSaida(itens);
    for (const ItemNotaSaida &i : itens) {
        ConfiguracaoSaidas cfg = c.cfg;
        NotaSaida nota = n;
        // The freight goes to the items whatever its kind.
        nota.TipoFrete.clear();
        const ValoresItemSaida v = FValoresItemSaida(nota, i, total, cfg, c.o.ConverterUnidadeNF);
        QString aliq = v.Aliquota;
        Decimal baseItem = v.BaseICMS;
        if (baseItem > Decimal() && n.GeraLivros == QLatin1String("3")) {
            baseItem = Decimal();
            aliq = QStringLiteral("0000");
        }
        const QString prod = c.produto(i.CodProd);
        c.dm.PAdicionaTipo61R(a.mes, prod, aliq, v.Quantidade, v.Liquido, baseItem);
        // 61R's codes are products of record 75 too.
        c.dm.PAdicionaTipo75(prod, kOrigemProduto);
    }
}

// Steps 21 to 39: an ordinary invoice's items.
void notaComItens(ColetaSaidas &c, Atual &a, const std::vector<ItemNotaSaida> &itens)
{
    const NotaSaida &n = a.n;
    const Decimal total = FTotalItensNotaSaida(itens);
    const QStringList cfops = cfopsCabecalho(n.NOP);
    Decimal soma;
    int numero = 0;
    const int quantos = static_cast<int>(itens.size());
    for (const ItemNotaSaida &i : itens) {
        ValoresItemSaida v = FValoresItemSaida(n, i, total, c.cfg, c.o.ConverterUnidadeNF);
        a.cfop = v.CFOP;
        if (c.cfg.AvisarNOPErro == QLatin1String("S") && !cfops.contains(a.cfop)) {
            c.dm.PAdicionaErro(QStringLiteral("Nota Fiscal ") + a.numNf + QStringLiteral(", Serie ") +
                               a.serie +
                               QStringLiteral(" com natureza de operação dos itens diferente do cabeçalho"));
        }
        verificaCfop(c, a, a.cfop);
        ++numero;
        if (c.o.AjustarCentavos) {
            soma = r2(soma + v.Contabil);
            if (numero == quantos) {
                v.Contabil = FAjusteCentavos(v.Contabil, soma, n.TotalNF);
            }
        }
        Registro50 r = base50(a);
        r.vlrtotal = v.Contabil;
        r.basecalc = v.BaseICMS;
        r.VlrSubstTribut = v.ValorST;
        r.aliqicms = v.Aliquota;
        r.vlricms = v.ICMS;
        r.isenta = v.Isenta;
        r.outras = v.Outras;
        c.dm.PAdicionaTipo50(r);
        if (v.Registro51) {
            registro51(c, a, v.Contabil, v.BaseIPI, v.IPI, v.AliqIPI, v.IsentaIPI, v.OutrasIPI);
        }
        const QString prod = c.produto(i.CodProd);
        const QString tanque = c.o.GeraGAM ? c.tanque(prod) : QString();
        if (!tanque.trimmed().isEmpty()) {
            v.BaseST = v.Liquido;
        }
        if (v.BaseST > Decimal()) {
            registro53(c, a, v.BaseST, v.ValorST);
        }
        if (c.o.GeraSAPI && n.TpOperacao == QLatin1String("A")) {
            Registro88SP03 s;
            s.CNPJ = a.parte.CNPJ;
            s.IE = a.parte.Inscricao;
            s.DataEntrada = a.data;
            s.UF = a.parte.UF;
            s.Modelo = n.Modelo;
            s.SerieNF = a.serie;
            s.NumeroNF = a.numNf;
            s.CFOP = a.cfop;
            s.Emitente = QStringLiteral("P");
            s.ValorTotal = v.Contabil;
            s.BaseICMS = v.BaseICMS;
            s.Aliquota = v.Aliquota;
            s.ValorICMS = v.ICMS;
            s.Isenta = v.Isenta;
            s.Outras = v.Outras;
            s.Situacao = a.situacao;
            s.AliqInterna = c.aliquotaProduto(prod).arredondado(0);
            c.dm.PAdicionaTipo88SP03(s);
        }
        const bool ipiNaoDestacado = n.IpiNfNaoDestaca == QLatin1String("S") &&
                                     n.Modelo == QLatin1String("55") &&
                                     (n.DevCmp == QLatin1String("S") || n.TpOperacao == QLatin1String("B"));
        if (ipiNaoDestacado) {
            v.IPI = Decimal();
        }
        const QString item = shell::FZeroEsquerda(QString::number(numero), 3);
        Registro54 l = linha54(a, item, v.CST, v.Contabil - v.ValorST - v.IPI - v.Frete);
        l.codprod = prod;
        l.quantidade = v.Quantidade;
        l.desconto = v.Desconto;
        l.basecalc = v.BaseICMS;
        l.basesubst = v.BaseST;
        l.valoripi = v.IPI;
        l.aliqicms = v.Aliquota;
        c.dm.PAdicionaTipo54(l, kOrigemProduto);
        c.restituicao.PVerificaRestituicaoST(n.CodSegmento, prod, item, i.Substrib.value_or(QString()),
                                             v.ValorST);
        if (c.o.GeraGAM) {
            if (!tanque.trimmed().isEmpty()) {
                Registro88CGam g;
                g.CNPJ = a.parte.CNPJ;
                g.Modelo = n.Modelo;
                g.Serie = a.serie;
                g.SubSerie = QStringLiteral("  ");
                g.Numero = a.numNf;
                g.CFOP = a.cfop;
                g.Item = item;
                g.CodProd = prod;
                g.Quantidade = v.Quantidade;
                g.BaseSubst = v.BaseST;
                g.IcmsStRepassar = v.Liquido * Decimal(12) / kCem;
                c.dm.PAdicionaTipo88CGam(g);
                Registro88DGam d;
                d.CNPJ = a.parte.CNPJ;
                d.IE = a.parte.Inscricao;
                d.UF = a.parte.UF;
                d.Modelo = QStringLiteral("01");
                d.Serie = a.serie;
                d.SubSerie = QStringLiteral("  ");
                d.Numero = a.numNf;
                d.CFOP = a.cfop;
                d.DataEmissao = d.DataEntrada = a.data;
                c.dm.PAdicionaTipo88DGam(d);
            }
            c.dm.PAdicionaTipo88EGam(c.dm.CNPJEmpresa, c.dm.InscEmpresa, prod, tanque);
        }
    }
}

// Steps 40 to 45: an invoice without items, from its header.
void notaSemItens(ColetaSaidas &c, Atual &a)
{
    const NotaSaida &n = a.n;
    a.cfop = n.NOP.left(4);
    Decimal contabil = n.TotalNF, base = n.BaseICM, icms = n.TotalICM, isenta, outras;
    const Decimal ipi = n.TotalIPI;
    const Decimal baseSt = n.BaseSubsTrib, valorSt = n.TotalICMSSubstrib;
    if (baseSt > Decimal() && valorSt > Decimal()) {
        contabil += valorSt;
    }
    (n.GeraLivros != QLatin1String("0") ? outras : isenta) = maximo0(contabil - base);
    Decimal stDo50 = valorSt;
    if (a.cupom) {
        contabil = base = icms = isenta = outras = stDo50 = Decimal();
        zeraCupom(a);
    }
    verificaCfop(c, a, a.cfop);
    Registro50 r = base50(a);
    r.vlrtotal = contabil;
    r.basecalc = base;
    r.vlricms = icms;
    r.isenta = isenta;
    r.outras = outras;
    r.VlrSubstTribut = stDo50;
    c.dm.PAdicionaTipo50(r);
    if (!a.cupom) {
        Registro54 l = linha54(a, QStringLiteral("997"), QStringLiteral("   "), maximo0(contabil - ipi));
        l.valoripi = ipi;
        l.basecalc = base;
        c.dm.PAdicionaTipo54(l, kOrigemProduto);
    }
    if (baseSt > Decimal() && valorSt > Decimal()) {
        registro53(c, a, baseSt, valorSt);
    }
    if (n.GeraLivroIPI != QLatin1String("2") && c.cfg.UsarIPI == QLatin1String("S") && ipi > Decimal()) {
        registro51(c, a, contabil, contabil - ipi, ipi, Decimal(), Decimal(), Decimal());
    }
}

// Step 47: the freight, insurance and other expenses lines.
void linhasFinais(ColetaSaidas &c, Atual &a)
{
    const NotaSaida &n = a.n;
    const QString cst = c.dm.VersaoLayout == 3 ? QStringLiteral("   ") : QStringLiteral("000");
    if (n.Frete > Decimal() && n.Cancelado != QLatin1String("S")) {
        if (!a.cupom && n.TipoFrete != QLatin1String("1")) {
            c.dm.PAdicionaTipo54(linha54(a, QStringLiteral("991"), cst, n.Frete), kOrigemProduto);
        }
        if (c.cfg.ICMSFreteEstado && n.FreteIncideICMS == QLatin1String("S")) {
            Decimal base = n.Frete;
            Decimal aliq = c.aliquotaEstado(a.parte.UF);
            Decimal icms = porCento(aliq) * base;
            if (a.cupom) {
                base = aliq = icms = Decimal();
                zeraCupom(a);
            }
            Registro50 r = base50(a);
            r.basecalc = base;
            r.vlricms = icms;
            r.aliqicms = taxaTexto(aliq);
            c.dm.PAdicionaTipo50(r);
        }
    }
    if (n.Seguro > Decimal() && !a.cupom) {
        c.dm.PAdicionaTipo54(linha54(a, QStringLiteral("992"), cst, n.Seguro), kOrigemProduto);
    }
    if (n.OutrasDespesas > Decimal() && !a.cupom) {
        c.dm.PAdicionaTipo54(linha54(a, QStringLiteral("999"), cst, n.OutrasDespesas), kOrigemProduto);
    }
}

} // namespace

void PVerificaNotasSaida(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                         TDMSintegra &dm)
{
    const QString passo = QStringLiteral("Verificando Notas Fiscais de Saida");
    dm.PMostraPasso(passo);
    ColetaSaidas c{conexao,
                   sessao,
                   o,
                   dm,
                   FConfiguracaoSaidas(conexao, sessao),
                   RestituicaoST(conexao, sessao, dm, o.GeraRestituicaoST,
                                 o.GeraRestituicaoST ? FSegmentosRestituicao(conexao) : QString()),
                   {},
                   {},
                   {},
                   {}};
    c.cfg.NomeEmpresaPrincipal = dm.NomeEmpresa.trimmed();
    const db::Resultado notas = conexao.consultar(
        QStringLiteral(
            "SELECT C.CODEMPRESA, C.NUMNF, C.SERIE, C.DT_EMISSAO, C.CODCLIENTE, C.FRETE, C.SEGURO, "
            "C.OUTRASDESPESAS, "
            "C.TOTALICMSSUBSTRIB, C.BASEICM, C.TOTALICM, C.TOTALIPI, C.CANCELADO, C.TOTALNF, C.DESCONTOPERC, "
            "C.ENCFORANF, C.OBSLIVROFISCAL, C.TIPOFRETE, C.BASESUBSTRIB, C.NOP, C.NOP2, O.GERALIVROS, "
            "O.TPOPERACAO, "
            "O.IPISEMPREBASEICM, O.ICMSBASEREDUZIDA, O.GERALIVROIPI, O.IPIINCIDEFRETE, O.FRETEINCIDEICMS, "
            "O.DEVCMP, "
            "O.OUTRASDESPESASTRIBUTADAS, O.IPINFNAODESTACA, CL.CGCCPF, CL.ESTADO, CL.ESTADOENT, CL.INSCEST, "
            "CL.NOME, "
            "CL.ENDERECO, CL.BAIRRO, CL.FONE, CL.FAX, CL.CEP, CL.PESSOA_FJ, CL.CODSEGMENTO, CI.CIDADE, "
            "P.TIPOPEDIDOIMPORTADO, P.CODPEDIDOIMPORTADO, E.CODEMPRESA AS TEMNFE, E.STATUSPROC FROM NFSAIDC "
            "C INNER "
            "JOIN CDOPERC O ON O.CODOPER = C.CODOPER INNER JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE "
            "LEFT JOIN "
            "CIDADES CI ON CI.CODCIDADE = CL.CODCIDADE LEFT JOIN PEDIDOC P ON P.CODPEDIDO = C.CODPEDIDO AND "
            "P.CODEMPRESA = C.CODEMPRESA AND P.CODCLIENTE = C.CODCLIENTE AND P.TIPOPEDIDO = '51' LEFT JOIN "
            "COMPLNFE E "
            "ON E.CODEMPRESA = C.CODEMPRESA AND E.NUMNF = C.NUMNF AND E.SERIE = C.SERIE WHERE C.DT_EMISSAO "
            "BETWEEN "
            ":INICIO AND :FIM AND C.CODEMPRESA = :EMPRESA ORDER BY C.NUMNF, C.SERIE"),
        {{QStringLiteral("INICIO"), shell::textoParaData(o.DataInicial)},
         {QStringLiteral("FIM"), shell::textoParaData(o.DataFinal)},
         {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}});
    const int total = notas.quantidade();
    dm.PMostraPasso(passo, 0, total);
    int feito = 0;
    for (const db::Linha &l : notas) {
        Atual a;
        a.n = notaDaLinha(l);
        const NotaSaida &n = a.n;
        ++feito;
        const QString serieNota = n.Serie.trimmed();
        if (serieNota.startsWith(QLatin1Char('D')) && n.Cancelado == QLatin1String("S")) {
            continue;
        }
        a.cupom = !n.CodPedidoImportado.isEmpty() && n.TipoPedidoImportado == QLatin1String("56");
        a.numNf = shell::FZeroEsquerda(shell::FAlinhaDireita(n.NumNf, 6), 6);
        a.data = n.DtEmissao.toString(QStringLiteral("yyyyMMdd"));
        a.mes = n.DtEmissao.toString(QStringLiteral("MMyyyy"));
        dm.PMostraPasso(passo + QLatin1Char(' ') + a.numNf, feito, total);
        if (!c.cfg.UsaNFe) {
            a.n.Modelo = QStringLiteral("01");
        }
        if (!n.Cidade) {
            dm.PAdicionaErro(QStringLiteral("Cidade do cliente ") + n.Nome +
                             QStringLiteral(" não foi encontrada!!!"));
        }
        a.parte = FParteNota(n, FAbreComplNf(conexao, n.CodEmpresa, n.NumNf, n.Serie));
        dm.UFAtual = a.parte.UF;
        dm.GeraLivroIpiAtual = n.GeraLivroIPI.toInt();
        a.situacao = FSituacaoNota(n);
        a.serie = FSerieSintegra(n.Serie, c.cfg, o.SerieUEmBranco);
        if (o.IgnorarSerieA && a.serie.trimmed() == QLatin1String("A")) {
            continue;
        }
        if (n.Cancelado == QLatin1String("S")) {
            // Step 46: a zero record 50 with its situation.
            a.cfop = n.NOP.left(4);
            verificaCfop(c, a, a.cfop);
            dm.PAdicionaTipo50(base50(a));
            linhasFinais(c, a);
            continue;
        }
        const std::vector<ItemNotaSaida> itens = PAbreItensNotaSaida(conexao, sessao, n.NumNf, n.Serie);
        if (itens.empty()) {
            notaSemItens(c, a);
        } else if (a.serie.startsWith(QLatin1Char('D'))) {
            notaSerieD(c, a, itens);
        } else if (a.cupom) {
            // Step 20: the coupons already carry the items; the invoice is one zero record 50.
            zeraCupom(a);
            verificaCfop(c, a, a.cfop);
            dm.PAdicionaTipo50(base50(a));
            continue;
        } else {
            notaComItens(c, a, itens);
        }
        linhasFinais(c, a);
    }
}

} // namespace sintegra
