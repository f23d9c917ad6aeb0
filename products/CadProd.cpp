#include "CadProd.h"

#include "platform/ArquivoIni.h"
#include "products/ConfProd.h"
#include "products/IcmsEmpresa.h"
#include "products/NumeracaoProduto.h"
#include "products/VerificacoesProduto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

#include <QDir>

#include <algorithm>

namespace produtos {

namespace {

bool temLinhas(db::Conexao &c, const QString &tabela)
{
    return shell::FExisteTabela(c, tabela) &&
           !c.consultar(QStringLiteral("SELECT FIRST 1 1 AS N FROM %1").arg(tabela)).vazio();
}

bool acessoTotal(const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    return u == u"ADMIN" || u == u"MESTRE";
}

} // namespace

// ---------------------------------------------------------------- settings

QStringList FItensOrdenar(const QString &campoLivre1)
{
    QStringList itens{QStringLiteral("Código"),      QStringLiteral("Descrição"),
                      QStringLiteral("Descrição 2"), QStringLiteral("Descrição 3"),
                      QStringLiteral("Referência"),  QStringLiteral("Ref.Fabricante")};
    const QString livre = campoLivre1.trimmed();
    if (!livre.isEmpty())
        itens << livre.left(1).toUpper() + livre.mid(1).toLower();
    return itens;
}

int FOrdenarInicial(const QString &valorIni, int quantidadeItens)
{
    bool ok = false;
    const int n = valorIni.trimmed().isEmpty() ? 0 : valorIni.trimmed().toInt(&ok);
    if (!valorIni.trimmed().isEmpty() && !ok)
        return 0;
    return n >= 0 && n < quantidadeItens ? n : 0;
}

QString FMensagemColunasRea(bool temItemPortaria, bool temEnviado)
{
    if (!temItemPortaria && !temEnviado)
        return QStringLiteral(
            "O sistema não localizou os campos \"itemportaria790\" e \"enviado\" em sua tabela de "
            "produtos. Favor, chamar suporte.");
    if (!temItemPortaria)
        return QStringLiteral("O sistema não localizou o campo \"itemportaria790\" em sua tabela de "
                              "produtos. Favor, chamar suporte.");
    if (!temEnviado)
        return QStringLiteral(
            "O sistema não localizou o campo \"enviado\" em sua tabela de produtos. Favor, chamar suporte.");
    return {};
}

QStringList FAvisosEsquemaCodigo(db::Conexao &conexao)
{
    QStringList avisos;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA NOT "
                                         "STARTING WITH '0' ORDER BY CODEMPRESA"));
    for (const db::Linha &l : r)
        avisos << QStringLiteral(
                      "Foi selecionada a opção de usar código de empresa de 1 dígito mas, no entanto, a "
                      "filial \"%1 %2\" possui um código de dois dígitos.\r\nNão será viável realizar "
                      "cadastros de produtos novos até que este problema esteja sanado.\r\nFavor, "
                      "entrar em contato com o suporte técnico.")
                      .arg(l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NOMEEMPRESA").trimmed());
    return avisos;
}

QString PLeIndicadorArredondamento(const QString &pasta)
{
    const platform::ArquivoIni ini(QDir(pasta).filePath(QStringLiteral("CorvaneECF.Ini")));
    return ini.existe() ? ini.valor(QStringLiteral("LOCALCONFIG"), QStringLiteral("TRUNCARRED")).trimmed()
                        : QString();
}

bool FUsaECommerce(db::Conexao &conexao)
{
    return FValorParametro(conexao, QStringLiteral("PARAECOM"), QStringLiteral("UTILIZAECOM")) == u"S";
}

bool FBotaoECommerceVisivel(bool usaECommerce, const QString &usuario, const QString &nivelECommerce)
{
    if (!usaECommerce)
        return false;
    return acessoTotal(usuario) || nivelECommerce.trimmed() > QStringLiteral("0");
}

ConfiguracaoCadProd FCarregaConfiguracaoCadProd(db::Conexao &c, const QString &usuario,
                                                const std::function<QString(const QString &)> &nivelDe,
                                                const QString &ordenarIni, const QString &pastaExecutavel)
{
    ConfiguracaoCadProd cfg;
    const QString paracad = QStringLiteral("PARACAD"), parafat = QStringLiteral("PARAFAT");
    const bool total = acessoTotal(usuario);
    if (!total) {
        cfg.semAcessoGrupo = nivelDe(QStringLiteral("FCDGRUPO")) == u"0";
        cfg.semAcessoSubGrupo = nivelDe(QStringLiteral("FCDPROSG")) == u"0";
    }
    for (int i = 0; i < 4; ++i)
        cfg.camposLivres[std::size_t(i)] =
            FValorParametro(c, paracad, QStringLiteral("CAMPOLIVREPROD%1").arg(i + 1));
    cfg.itensOrdenar = FItensOrdenar(cfg.camposLivres[0]);
    cfg.ordenar = FOrdenarInicial(ordenarIni, int(cfg.itensOrdenar.size()));
    cfg.aplicacoesVisivel = temLinhas(c, QStringLiteral("APLICACOES"));
    cfg.volumesVisivel = temLinhas(c, QStringLiteral("VOLUMES"));
    cfg.subsTribSaida = FValorParametro(c, paracad, QStringLiteral("SUBSTRIBSAIDA")) == u"S";
    cfg.manterContextoPesquisa =
        FValorParametro(c, paracad, QStringLiteral("PESQCADPRODMANTERCONTEXTO")) == u"S";
    cfg.tributacaoIcmsEmpresa = FValorParametro(c, paracad, QStringLiteral("TRIBUTACAOICMSEMPRESA")) == u"S";

    const QString numeracao = FValorParametro(c, paracad, QStringLiteral("CODEMPRESAPROD"));
    cfg.esquemaCodigo = shell::FExisteCampo(c, paracad, QStringLiteral("CODEMPRESAPROD"))
                            ? FEsquemaCodigo(numeracao)
                            : int(CodigoGeral);
    if (cfg.esquemaCodigo == CodigoFilialUmDigito) {
        cfg.avisosEsquema = FAvisosEsquemaCodigo(c);
        if (!cfg.avisosEsquema.isEmpty())
            cfg.esquemaCodigo = CodigoInvalido;
    }

    if (FValorParametro(c, paracad, QStringLiteral("ENVIAARQFISCINTERNET")) == u"S") {
        const QString produto = QStringLiteral("PRODUTO");
        cfg.avisoRea = FMensagemColunasRea(shell::FExisteCampo(c, produto, QStringLiteral("ITEMPORTARIA790")),
                                           shell::FExisteCampo(c, produto, QStringLiteral("ENVIADO")));
        cfg.rea = cfg.avisoRea.isEmpty();
    }
    cfg.indicadorArredondamento = PLeIndicadorArredondamento(pastaExecutavel);
    cfg.usaECommerce = FUsaECommerce(c);
    cfg.botaoECommerce = FBotaoECommerceVisivel(
        cfg.usaECommerce, usuario, cfg.usaECommerce ? nivelDe(QStringLiteral("FCADPRODUTOECOM")) : QString());
    if (total)
        cfg.botaoConfig = true;
    else if (shell::FExisteCampo(c, QStringLiteral("CADUSUA"), QStringLiteral("GERENTE"))) {
        const db::Resultado r =
            c.consultar(QStringLiteral("SELECT GERENTE FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                        {{QStringLiteral("PUSUARIO"), usuario}});
        cfg.botaoConfig = !r.vazio() && r.primeira().texto(u"GERENTE").trimmed() == u"S";
    }
    cfg.controlaFracionado = FValorParametro(c, parafat, QStringLiteral("CONTROLAPRODUTOFRACIONADO")) == u"S";
    cfg.estoqueLocal =
        FValorParametro(c, QStringLiteral("PARATLM"), QStringLiteral("CONTESTOQUELOCAL")) == u"1";
    cfg.repetirRefFabric = FValorParametro(c, parafat, QStringLiteral("REPETIRREFFABRIC")) != u"N";
    cfg.controlaFarmaciaPopular =
        FValorParametro(c, paracad, QStringLiteral("CONTROLAFARMACIAPOPULAR")) == u"S";
    cfg.usaNetworkMarketing = FUsaNetworkMarketing(c);
    cfg.pedeContaCxa = FValorParametro(c, paracad, QStringLiteral("PEDIRCONTACXAPROD")) == u"S";
    const QString multiplosOrc =
        FValorParametro(c, QStringLiteral("PARATLM"), QStringLiteral("VALIDAMULTIPLOSORC"));
    cfg.multiplosVisivel =
        multiplosOrc == u"A" || multiplosOrc == u"B" ||
        FValorParametro(c, QStringLiteral("PARAPDV"), QStringLiteral("VALIDARMULTIPLOS")) == u"S";
    FCarregaPrecosCadProd(c, cfg);
    return cfg;
}

void FCarregaPrecosCadProd(db::Conexao &c, ConfiguracaoCadProd &cfg)
{
    const QString paracad = QStringLiteral("PARACAD"), parafat = QStringLiteral("PARAFAT");
    cfg.codMoedaDolar = FValorParametro(c, paracad, QStringLiteral("CODMOEDADOLAR")).trimmed();
    cfg.segundaMoeda = cfg.codMoedaDolar == u"02";
    cfg.nomeSegundaMoeda = FValorParametro(c, parafat, QStringLiteral("NOMESEGUNDAMOEDA")).trimmed();
    cfg.regiao00 = FValorParametro(c, parafat, QStringLiteral("REGIAO00")).trimmed();
    cfg.icmsLucro = FValorParametro(c, parafat, QStringLiteral("USARICMLUCROPRODUTO")) == u"S";
    cfg.sugestaoDigitada = FValorParametro(c, parafat, QStringLiteral("FORMULAPV")).isEmpty();
    const auto casas = [&c](const QString &tabela, const QString &coluna) {
        bool ok = false;
        const int n = FValorParametro(c, tabela, coluna).toInt(&ok);
        return ok ? std::clamp(n, 0, MaximoDecimais) : 2;
    };
    cfg.decimaisPreco = casas(parafat, QStringLiteral("DECIMAISPRECOSPRODUTO"));
    cfg.decimaisCusto = casas(paracad, QStringLiteral("DECIMAISPRECOCUSTO"));
    cfg.decimaisValorEntrada = casas(parafat, QStringLiteral("DECIMAISVLRENT"));
    cfg.decimaisQtdeEntrada = casas(parafat, QStringLiteral("DECIMAISQTDEENT"));
    cfg.precoPeloLucro.calcPrecoVenda = FValorParametro(c, parafat, QStringLiteral("CALCPRECOVENDA"));
    cfg.precoPeloLucro.calcPVMedioCusto =
        shell::FExisteCampo(c, paracad, QStringLiteral("CALCPVMEDIOCUSTO"))
            ? std::optional(FValorParametro(c, paracad, QStringLiteral("CALCPVMEDIOCUSTO")))
            : std::nullopt;
    cfg.precoPeloLucro.calcTxLucro = FValorParametro(c, parafat, QStringLiteral("CALCTXLUCRO"));
}

HabilitacaoCadProd FHabilitacaoCadProd(const EntradaHabilitacao &e)
{
    HabilitacaoCadProd h;
    const QString tipo = e.tipoProd.trimmed().toUpper();
    const bool servico = tipo == u"S";
    h.tipoServicoVisivel = servico;
    h.grupoNfseVisivel = servico && e.usaNfse;
    if (!e.edita)
        return h;
    h.ipi = tipo == u"P";
    h.iss = servico;
    h.produtoBaixa = !servico && !e.variasUnidades;
    h.fatorBaixa = h.produtoBaixa && e.produtoBaixa;
    h.unidades = !e.comMovimento;
    h.fatorConversao = e.unidadesDiferem && (e.nivel == u"2" || e.nivel == u"3") && !e.comMovimento;
    h.listaServicoNfse = e.atividadeNfse && e.listaDaAtividade;
    h.aceitaPrecoZero = servico;
    h.sugestao = e.sugestaoDigitada;
    h.segundaMoeda = e.segundaMoeda;
    return h;
}

// ---------------------------------------------------------------- display

ParametrosExibicao FCarregaParametrosExibicao(db::Conexao &c, const QString &codEmpresa)
{
    ParametrosExibicao p;
    p.codEmpresa = codEmpresa;
    p.precoPorFilial =
        FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL")) == u"S";
    p.controleEntrega =
        FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA")) == u"S";
    p.ipiNasEntradas =
        FValorParametro(c, QStringLiteral("PARACAD"), QStringLiteral("DADOSESTATISTICOSIPINFENT")) == u"S";
    p.tributacaoIcmsEmpresa =
        FValorParametro(c, QStringLiteral("PARACAD"), QStringLiteral("TRIBUTACAOICMSEMPRESA")) == u"S";
    return p;
}

QString FTituloCadProd(const QString &codigo, const QString &descricao, const QString &copiaDe)
{
    const QString base = QStringLiteral("Cadastro de Produtos");
    if (!copiaDe.trimmed().isEmpty())
        return base + QStringLiteral(" - Cópia do produto: ") + copiaDe + QStringLiteral(" - ") + descricao;
    if (codigo.trimmed().isEmpty() && descricao.trimmed().isEmpty())
        return base;
    return base + QStringLiteral(" - ") + codigo + QStringLiteral(" - ") + descricao;
}

QString FTipoProdExibido(const QString &gravado)
{
    const QString t = gravado.trimmed();
    if (t == u"R")
        return QStringLiteral("T");
    if (t == u"V")
        return QStringLiteral("P");
    return t;
}

Decimal FQuantidadeAEntregar(db::Conexao &c, const QString &codEmpresa, const QString &codProd)
{
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT SUM(ENTREGAI.QUANTIDADE) AS QUANTIDADE FROM ENTREGAI WHERE ENTREGAI.CODEMPRESA = "
            ":PCODEMPRESA AND ENTREGAI.CODPROD = :PCODPROD AND NOT ENTREGAI.STATUS IS NULL AND "
            "ENTREGAI.STATUS <> '' AND ENTREGAI.DATAENTREGA IS NULL"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PCODPROD"), codProd}});
    return r.vazio() ? Decimal(0) : r.primeira().decimal(u"QUANTIDADE");
}

QString FSqlCorteUltimasEntradas()
{
    // The items newest first by their entry date's index, one group per invoice, stopping at the
    // third: what is read does not grow with the product's history.
    return QStringLiteral(
        "SELECT COUNT(*) AS NOTAS, MIN(DT_ENTRADA) AS CORTE FROM (SELECT FIRST 3 NFENTRI.DT_ENTRADA FROM "
        "NFENTRI WHERE NFENTRI.CODPROD = :PCODPROD AND NFENTRI.DT_ENTRADA IS NOT NULL GROUP BY "
        "NFENTRI.CODPROD, NFENTRI.DT_ENTRADA, NFENTRI.CODEMPRESA, NFENTRI.CODFORNEC, NFENTRI.NUMERONF ORDER "
        "BY NFENTRI.CODPROD DESC, NFENTRI.DT_ENTRADA DESC, NFENTRI.CODEMPRESA DESC, NFENTRI.CODFORNEC DESC, "
        "NFENTRI.NUMERONF DESC)");
}

QString FSqlUltimasEntradas(bool desdeOCorte)
{
    // The product's items first, by their index: the outer join keeps that order (the test on the
    // header makes it the inner join it was), where the optimiser could start from every invoice.
    // From the cut, the items of the invoices from the third newest date on, by the date's index.
    return QStringLiteral(
               "SELECT FIRST 3 NFENTRI.CODEMPRESA, NFENTRI.CODPROD, NFENTRI.CODFORNEC, NFENTRC.DT_ENTRADA, "
               "NFENTRC.TOTALNF, NFENTRI.NUMERONF, AVG(NFENTRI.PRECONF - NFENTRI.DESCVLR) AS PRECO, "
               "SUM(NFENTRI.QUANTIDADE) AS QUANTIDADE, FORNECE.NOME "
               "FROM NFENTRI LEFT JOIN NFENTRC ON (NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA) AND "
               "(NFENTRI.NUMERONF = NFENTRC.NUMERONF) AND (NFENTRI.CODFORNEC = NFENTRC.CODFORNEC) "
               "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRI.CODFORNEC "
               "WHERE NFENTRI.CODPROD = :PCODPROD AND NFENTRC.NUMERONF IS NOT NULL%1 "
               "GROUP BY NFENTRI.CODEMPRESA, NFENTRI.CODPROD, NFENTRI.CODFORNEC, NFENTRC.DT_ENTRADA, "
               "NFENTRC.TOTALNF, "
               "NFENTRI.NUMERONF, NFENTRC.NUMORD, FORNECE.NOME ORDER BY 4 DESC, NFENTRC.NUMORD DESC")
        .arg(desdeOCorte ? QStringLiteral(" AND NFENTRI.DT_ENTRADA >= :PCORTE") : QString());
}

std::array<EntradaEstatistica, 3> FUltimasEntradas(db::Conexao &c, const QString &codProd, bool comIpi,
                                                   const Decimal &aliqIpi, const Decimal &valorIpi)
{
    std::array<EntradaEstatistica, 3> e{};
    // Three invoices with a date: the newest three are among those from the third's date on (an
    // invoice without a date comes after every dated one); fewer: the product has few items.
    const db::Linha corte =
        c.consultar(FSqlCorteUltimasEntradas(), {{QStringLiteral("PCODPROD"), codProd}}).primeira();
    const db::Resultado r =
        corte.inteiro(u"NOTAS") >= 3
            ? c.consultar(FSqlUltimasEntradas(true), {{QStringLiteral("PCODPROD"), codProd},
                                                      {QStringLiteral("PCORTE"), corte.data(u"CORTE")}})
            : c.consultar(FSqlUltimasEntradas(), {{QStringLiteral("PCODPROD"), codProd}});
    for (int i = 0; i < r.quantidade() && i < 3; ++i) {
        const db::Linha &l = r[i];
        EntradaEstatistica &s = e[std::size_t(i)];
        Decimal preco = l.decimal(u"PRECO");
        if (comIpi)
            preco = aliqIpi > Decimal(0) ? preco * (Decimal(1) + aliqIpi / Decimal(100)) : preco + valorIpi;
        s.preco = preco;
        s.quantidade = l.decimal(u"QUANTIDADE");
        s.data =
            l.nulo(u"DT_ENTRADA") ? QString() : l.data(u"DT_ENTRADA").toString(QStringLiteral("dd/MM/yyyy"));
        s.numeroNf = l.texto(u"NUMERONF").trimmed();
        s.codFornec = l.texto(u"CODFORNEC").trimmed();
        s.codEmpresa = l.texto(u"CODEMPRESA").trimmed();
        s.nomeFornecedor = l.texto(u"NOME").trimmed();
    }
    return e;
}

std::optional<ProdutoExibido> FCarregaProdutoExibido(db::Conexao &c, const ParametrosExibicao &p,
                                                     const QString &codigo, const QString &opcao)
{
    const QString cod = shell::FZeroEsquerda(codigo.trimmed(), 6);
    const db::Resultado rp = c.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                                         {{QStringLiteral("PCODPROD"), cod}});
    if (rp.vazio())
        return std::nullopt;
    const db::Linha &l = rp.primeira();
    const auto texto = [&l](const char *coluna) {
        const QString n = QLatin1String(coluna);
        return l.temColuna(n) ? l.texto(n).trimmed() : QString();
    };
    const auto numero = [&l](const char *coluna) {
        const QString n = QLatin1String(coluna);
        return l.temColuna(n) ? l.decimal(n) : Decimal(0);
    };
    ProdutoExibido x;
    ProdutoModelo &m = x.modelo;
    m.Opcao = QStringLiteral("A");
    m.CodProd = l.texto(u"CODPROD").trimmed();
    m.TipoProd = FTipoProdExibido(texto("TIPOPROD"));
    m.ProdBloqueado = texto("PRODBLOQUEADO") == u"S";
    m.Desativado = texto("ATIVO") == u"N";
    m.ConsideraComissao = texto("CONSIDERACOMISSAO") == u"S";
    m.Descricao = texto("DESCRICAO");
    m.CodFamilia = texto("CODFAMILIA");
    m.TipoLista = qBound(0, texto("TIPOLISTA").toInt(), 3);
    m.TipoEntregaEntrega = texto("TIPOENTREGA") == u"E";
    m.Fracionado = texto("FRACIONADO") == u"S";
    m.SubsTrib = texto("SUBSTRIB") == u"S";
    m.ControleSerie = texto("CONTROLESERIE");
    m.AceitaPrecoZero = texto("ACEITAPRECOZERO") == u"S";
    m.VlrCobrarOper = numero("VLRCOBRAROPER");
    m.ControleLote = texto("CONTROLELOTE");
    m.UsaFarmaciaPopular = texto("FARMACIAPOPULAR") == u"S";
    const QString diversos = texto("TIPODIVERSOS");
    for (std::size_t i = 0; i < m.TipoDiversos.size(); ++i)
        m.TipoDiversos[i] = diversos.contains(QChar(u'1' + char16_t(i)));
    m.PrincipalFornec = texto("PRINCIPALFORNEC");
    m.CustoOperc = numero("CUSTOOPERC") * Decimal(100);
    m.Observacao = l.temColuna(u"OBSERVACAO") ? l.texto(u"OBSERVACAO") : QString();
    for (const QString &coluna : colunasProdutoModelo())
        if (l.temColuna(coluna))
            m.valores[coluna] = l.valor(coluna);

    // Prices: the product's own, or the branch's row.
    const auto lePrecos = [&m](const db::Linha &f) {
        static const char *const lucros[] = {"LUCRO", "LUCRO2", "LUCRO3", "LUCRO4"};
        static const char *const nomes[] = {"DESCRICAOPRECO", "DESCRICAOPRECO2", "DESCRICAOPRECO3",
                                            "DESCRICAOPRECO4"};
        static const char *const precos[] = {"PRECO", "PRECO2", "PRECO3", "PRECO4"};
        for (std::size_t i = 0; i < 4; ++i) {
            m.Precos[i].Lucro = f.decimal(QString::fromLatin1(lucros[i]));
            m.Precos[i].DescricaoPreco = f.texto(QString::fromLatin1(nomes[i])).trimmed();
            m.Precos[i].Preco = f.decimal(QString::fromLatin1(precos[i]));
        }
        m.PrecoPromocional = f.decimal(u"PRECOPROMO");
        if (!f.nulo(u"DATAINIPROMO"))
            m.DataIniPromocao = f.data(u"DATAINIPROMO");
        if (!f.nulo(u"DATAFIMPROMO"))
            m.DataFimPromocao = f.data(u"DATAFIMPROMO");
    };
    if (!p.precoPorFilial)
        lePrecos(l);
    else {
        const db::Resultado pf = c.consultar(
            QStringLiteral(
                "SELECT * FROM PRECOFILIAL WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPRODUTO"),
            {{QStringLiteral("PCODEMPRESA"), p.codEmpresa}, {QStringLiteral("PCODPRODUTO"), m.CodProd}});
        if (!pf.vazio())
            lePrecos(pf.primeira());
    }

    const db::Resultado det =
        c.consultar(QStringLiteral("SELECT * FROM PRODUTODETALHE WHERE CODPROD = :PCODPROD"),
                    {{QStringLiteral("PCODPROD"), m.CodProd}});
    if (!det.vazio())
        for (const QString &coluna : colunasDetalheModelo())
            if (det.primeira().temColuna(coluna))
                m.detalhe[coluna] = det.primeira().valor(coluna);

    // Stock of the branch: summed over the grades; cost and limits of the last row read.
    const db::Resultado cp = c.consultar(
        QStringLiteral(
            "SELECT * FROM COMPPROD WHERE CODPROD = :PRODUTO AND CODEMPRESA = :EMPRESA ORDER BY CODGRADE"),
        {{QStringLiteral("PRODUTO"), m.CodProd}, {QStringLiteral("EMPRESA"), p.codEmpresa}});
    for (const db::Linha &g : cp) {
        x.estoque += g.decimal(u"ESTOQUE");
        x.quantBloqueada += g.decimal(u"QUANTBLOQUEADA");
        m.PrecoMedio = g.decimal(u"PRECOMEDIO");
        m.PrecoCusto = g.decimal(u"PRECOCUSTO");
        m.EstMinimo = g.decimal(u"ESTMINIMO");
        m.EstMaximo = g.decimal(u"ESTMAXIMO");
    }
    x.disponivel = x.estoque - x.quantBloqueada;
    x.temEstoqueFisico = p.controleEntrega;
    if (p.controleEntrega)
        x.estoqueFisico = x.estoque + FQuantidadeAEntregar(c, p.codEmpresa, m.CodProd);

    const int grade = int(numero("GRADE").parteInteira());
    if (grade >= 1 && grade <= 3) {
        m.Grade[std::size_t(grade - 1)] = true;
        m.Grades.carrega(c, m.CodProd);
    }

    const QString grupo = texto("CODGRUPO");
    if (!grupo.isEmpty()) {
        const db::Resultado g =
            c.consultar(QStringLiteral("SELECT DESCRICAO FROM GRUPROD WHERE CODGRUPO = :PCODGRUPO"),
                        {{QStringLiteral("PCODGRUPO"), grupo}});
        if (!g.vazio())
            x.descricaoGrupo = g.primeira().texto(u"DESCRICAO").trimmed();
    }
    const QString fabricante = texto("CODFABRIC");
    if (!fabricante.isEmpty()) {
        const db::Resultado f =
            c.consultar(QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :PCODFABRIC"),
                        {{QStringLiteral("PCODFABRIC"), fabricante}});
        if (!f.vazio())
            x.descricaoFabricante = f.primeira().texto(u"DESCRICAO").trimmed();
    }

    // The main supplier: one deleted since is reported and emptied, so the next save drops the link.
    if (!m.PrincipalFornec.isEmpty() && opcao != u"E") {
        const auto f = fornecedores::leFornecedor(c, m.PrincipalFornec);
        if (!f) {
            x.avisos.push_back({shell::TipoMensagem::Aviso, QStringLiteral("Fornecedor não cadastrado.")});
            m.PrincipalFornec.clear();
        } else {
            if (f->ativo.trimmed() != u"S")
                x.avisos.push_back(
                    {shell::TipoMensagem::Informacao, QStringLiteral("Fornecedor desativado.")});
            x.nomeFornecedor = f->nome.trimmed();
        }
    }

    x.entradas = FUltimasEntradas(c, m.CodProd, p.ipiNasEntradas, numero("ALIQIPI"), numero("VALORIPI"));

    const db::Resultado ts =
        c.consultar(QStringLiteral("SELECT CODTIPOSERVICO FROM TIPOSERVICOPRODUTO WHERE CODPROD = :PCODPROD"),
                    {{QStringLiteral("PCODPROD"), m.CodProd}});
    if (!ts.vazio()) {
        const QString tipo = ts.primeira().texto(u"CODTIPOSERVICO").trimmed();
        m.CodTipoServico = tipo == u"-1" ? QString() : tipo;
    }

    const db::Resultado ap = c.consultar(
        QStringLiteral(
            "SELECT A.APLICACAO, PA.CODPROD FROM APLICACOES A LEFT OUTER JOIN PRODAPLIC PA ON A.CODAPLIC = "
            "PA.CODAPLIC AND PA.CODPROD = :PCODPROD ORDER BY A.APLICACAO"),
        {{QStringLiteral("PCODPROD"), m.CodProd}});
    if (!ap.vazio()) {
        QStringList marcadas;
        for (const db::Linha &a : ap) {
            const QString nome = a.texto(u"APLICACAO").trimmed();
            x.aplicacoesTodas << nome;
            if (!a.nulo(u"CODPROD"))
                marcadas << nome;
        }
        m.Aplicacoes = marcadas;
    }
    if (p.tributacaoIcmsEmpresa)
        m.TributacaoEmpresas = TTributIcmsEmpresaDao(c).FCarregaTributacao(m.CodProd);
    x.titulo = FTituloCadProd(m.CodProd, m.Descricao);
    return x;
}

// ---------------------------------------------------------------- field helpers

QString FReferencia(const QString &codProd)
{
    const QString digitos = QStringLiteral("7") + shell::FZeroEsquerda(codProd.trimmed(), 11);
    int soma = 0;
    for (int i = 0; i < digitos.size(); ++i) {
        if (!digitos[i].isDigit())
            throw shell::ErroNegocio(QStringLiteral("'%1' não é um valor inteiro válido.").arg(digitos[i]));
        soma += digitos[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    return digitos + QString::number((10 - soma % 10) % 10);
}

shell::Recusa CalculaReferencia(const QString &codProd, QString &referencia)
{
    if (codProd.trimmed().isEmpty())
        return recusaDoProduto(QStringLiteral("Válido somente na alteração."), {},
                               shell::TipoMensagem::Informacao);
    referencia = FReferencia(codProd);
    return {};
}

shell::Recusa FLocalizaPorReferencia(db::Conexao &c, const QString &referencia, QString &codigo)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE REFERENCIA = :PREFERENCIA"),
                    {{QStringLiteral("PREFERENCIA"), referencia.trimmed()}});
    if (r.vazio())
        return recusaDoProduto(QStringLiteral("Código não encontrado."), QStringLiteral("Referencia"),
                               shell::TipoMensagem::Aviso, PaginaDadosIniciais);
    codigo = r.primeira().texto(u"CODPROD").trimmed();
    return {};
}

shell::Recusa RefFabricanteExit2(db::Conexao &c, bool repetirRefFabric, bool precoPorCheio,
                                 const QString &codProd, QString &refFabricante)
{
    const QString campo = QStringLiteral("RefFabricante");
    if (repetirRefFabric && !precoPorCheio)
        return {};
    if (!refFabricante.trimmed().isEmpty()) {
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE REFFABRICANTE = :REF AND CODPROD <> :PCODPROD"),
            {{QStringLiteral("REF"), refFabricante.trimmed()},
             {QStringLiteral("PCODPROD"), codProd.trimmed()}});
        if (!r.vazio()) {
            refFabricante.clear();
            return recusaDoProduto(QStringLiteral("Referência de fabricante já informada no produto ") +
                                       r.primeira().texto(u"CODPROD").trimmed(),
                                   campo, shell::TipoMensagem::Aviso, PaginaDadosIniciais);
        }
    } else if (precoPorCheio)
        return recusaDoProduto(QStringLiteral("Referência de Fabricante não pode ficar em branco."), campo,
                               shell::TipoMensagem::Aviso, PaginaDadosIniciais);
    return {};
}

shell::Recusa FValidaFornecedorPrincipal(db::Conexao &c, const QString &opcao, QString &codFornec)
{
    if ((opcao != u"A" && opcao != u"I") || codFornec.trimmed().isEmpty())
        return {};
    codFornec = shell::FZeroEsquerda(codFornec.trimmed(), 6);
    const auto f = fornecedores::leFornecedor(c, codFornec);
    if (f && f->ativo.trimmed() != u"S") {
        const QString msg =
            QStringLiteral("O fornecedor ") + codFornec + QStringLiteral(" - ") + f->nome.trimmed() +
            QStringLiteral(" não poderá ser utilizado como \"Principal Fornecedor\" pois o mesmo está "
                           "DESATIVADO.");
        codFornec.clear();
        return recusaDoProduto(msg, QStringLiteral("edCodFornec"), shell::TipoMensagem::Informacao,
                               PaginaPrecos);
    }
    return {};
}

shell::Recusa FDescreveFornecedor(db::Conexao &c, QString &codFornec, QString &nome)
{
    nome.clear();
    if (codFornec.trimmed().isEmpty())
        return {};
    codFornec = shell::FZeroEsquerda(codFornec.trimmed(), 6);
    const auto achado = shell::nomeCadastrado(c, shell::pesquisaFornecedores(), codFornec);
    if (!achado) {
        codFornec.clear();
        return recusaDoProduto(QStringLiteral("Fornecedor não cadastrado."), QStringLiteral("edCodFornec"),
                               shell::TipoMensagem::Aviso, PaginaPrecos);
    }
    nome = achado->trimmed();
    return {};
}

shell::Recusa GarantiaExit(const QString &garantia)
{
    bool ok = true;
    if (!garantia.trimmed().isEmpty())
        garantia.trimmed().toInt(&ok);
    if (!ok)
        return recusaDoProduto(QStringLiteral("Digite apenas números."), QStringLiteral("Garantia"),
                               shell::TipoMensagem::Informacao, PaginaDadosIniciais);
    return {};
}

shell::Recusa FValidaFarmaciaPopular(bool controla, bool marcado, const QString &referencia)
{
    if (controla && marcado && referencia.trimmed().isEmpty())
        return recusaDoProduto(
            QStringLiteral(
                "O Código de Barras do produto não foi informado.\rPara o produto utilizar \"Farmácia "
                "Popular\" deverá ter o Código de Barras cadastrado."),
            QStringLiteral("Referencia"), shell::TipoMensagem::Informacao, PaginaDadosIniciais);
    return {};
}

shell::Recusa FValidaContaCxa(db::Conexao &c, QString &conta)
{
    const QString digitos = conta.trimmed();
    if (digitos.isEmpty())
        return {};
    if (c.consultar(QStringLiteral("SELECT 1 AS N FROM PCONTAS WHERE CONTACX = :PCONTA"),
                    {{QStringLiteral("PCONTA"), digitos}})
            .vazio()) {
        conta.clear();
        return recusaDoProduto(QStringLiteral("Conta inexistente."), QStringLiteral("ContaCxa"),
                               shell::TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    return {};
}

bool FUsaNetworkMarketing(db::Conexao &c)
{
    return FValorParametro(c, QStringLiteral("PARAPDV"), QStringLiteral("NETWORKMARKETING")) == u"S";
}

// ---------------------------------------------------------------- previous / next

std::optional<QString> FProdutoVizinho(db::Conexao &c, OrdemNavegacao ordem, bool posterior,
                                       const QString &codProd, const QString &descricao)
{
    const QString comp = posterior ? QStringLiteral(">") : QStringLiteral("<");
    const QString extremo = posterior ? QStringLiteral("MIN") : QStringLiteral("MAX");
    const QString semPS = QStringLiteral("CODPROD NOT STARTING WITH 'P' AND CODPROD NOT STARTING WITH 'S'");
    const auto primeiro = [](const db::Resultado &r) -> std::optional<QString> {
        if (r.vazio() || r.primeira().nulo(u"CODPROD"))
            return std::nullopt;
        return r.primeira().texto(u"CODPROD").trimmed();
    };
    if (ordem == OrdemNavegacao::Codigo)
        return primeiro(
            c.consultar(QStringLiteral("SELECT %1(CODPROD) AS CODPROD FROM PRODUTO WHERE CODPROD %2 "
                                       ":PCODPROD AND %3")
                            .arg(extremo, comp, semPS),
                        {{QStringLiteral("PCODPROD"), codProd}}));
    // Same description first (the nearest code), then the nearest description.
    if (auto mesma = primeiro(c.consultar(
            QStringLiteral(
                "SELECT %1(CODPROD) AS CODPROD FROM PRODUTO WHERE DESCRICAO = :PDESCRICAO AND CODPROD %2 "
                ":PCODPROD AND CODPROD IS NOT NULL AND %3")
                .arg(extremo, comp, semPS),
            {{QStringLiteral("PDESCRICAO"), descricao}, {QStringLiteral("PCODPROD"), codProd}})))
        return mesma;
    return primeiro(c.consultar(
        QStringLiteral(
            "SELECT %1(CODPROD) AS CODPROD FROM PRODUTO WHERE CODPROD IS NOT NULL AND %3 AND DESCRICAO = "
            "(SELECT %1(DESCRICAO) FROM PRODUTO WHERE DESCRICAO %2 :PDESCRICAO AND %3)")
            .arg(posterior ? QStringLiteral("MIN") : QStringLiteral("MAX"), comp, semPS),
        {{QStringLiteral("PDESCRICAO"), descricao}}));
}

QString FMensagemSemVizinho(bool posterior)
{
    return posterior ? QStringLiteral("Produto posterior não encontrado.")
                     : QStringLiteral("Produto anterior não encontrado.");
}

} // namespace produtos
