#include "fiscal/sintegra/NotasEntrada.h"

#include "fiscal/sintegra/Conhecimentos.h"
#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/ItensEntrada.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace sintegra {

namespace {

#define S QStringLiteral

std::optional<QString> textoOuNulo(const db::Linha &l, QStringView coluna)
{
    return l.nulo(coluna) ? std::nullopt : std::optional<QString>(l.texto(coluna));
}

// The header's CFOPs as one text: the invoice's NOP, and in the main register a slash and NOP2.
QString nopDaNota(const db::Linha &l, bool materiais)
{
    QString nop = l.texto(u"NOP");
    if (!materiais) {
        const QString nop2 = l.nulo(u"NOP2") ? S("    /    ") : l.texto(u"NOP2");
        nop += QLatin1Char('/') + nop2;
    }
    return nop.left(19);
}

} // namespace

std::vector<NotaEntrada> FNotasEntradaPeriodo(db::Conexao &conexao, const QString &tabela,
                                              const shell::Sessao &sessao, const QDate &inicio,
                                              const QDate &fim, bool ignorarSerieA)
{
    const bool materiais = tabela == kTabelaMateriais;
    // The table's name is one of two constants, never outside input.
    const QString t = materiais ? kTabelaMateriais : kTabelaProdutos;
    const QString proprias =
        materiais ? S("CAST(NULL AS VARCHAR(8)) AS NUMNFSAIDA, CAST(NULL AS VARCHAR(9)) AS NOP2, "
                      "CAST(0 AS NUMERIC(18,4)) AS ICMSSTREPASSAR, "
                      "CAST(0 AS NUMERIC(18,4)) AS ICMSSTCOMPLEMENTAR, "
                      "CAST(0 AS NUMERIC(18,4)) AS IPIENCARGOS")
                  : S("N.NUMNFSAIDA, N.NOP2, N.ICMSSTREPASSAR, N.ICMSSTCOMPLEMENTAR, "
                      "N.IPIENCARGOS");
    QString sql =
        S("SELECT N.CODEMPRESA, N.NUMERONF, N.SERIE, N.DT_ENTRADA, N.DT_EMISSAO, N.CODFORNEC, N.FRETENF, "
          "N.TOTALNF, N.BASEICM, N.TOTALICM, N.ISENTOICM, N.OUTRASICM, N.DESCPERC, N.DESCVLRNF, "
          "N.BASEICMFRETENF, N.ALIQICMFRETENF, N.ENCNAOTRIBUT, N.ENCARGOS, N.ALIQICMSENCARGOS, "
          "N.ICMSUBSTIT, N.MODELO, N.NOP, N.TOTALIPI, N.ISENTOIPI, N.OUTRASIPI, N.ENCFORANF, "
          "N.OBSLIVROFISCAL, N.ESPECIENF, N.DESCONTOABATEICMS, ") +
        proprias +
        S(", CDOPERC.GERALIVROS, CDOPERC.TPOPERACAO, CDOPERC.GERALIVROIPI, CDOPERC.IPIINCIDEFRETE, "
          "CDOPERC.DEVVENDA, FORNECE.CGCCPF, FORNECE.ESTADO, FORNECE.INSCEST, FORNECE.CEP, FORNECE.NOME, "
          "FORNECE.ENDERECO, FORNECE.BAIRRO, FORNECE.FONE, FORNECE.FAX, CIDADES.CIDADE FROM ") +
        t +
        S(" N INNER JOIN CDOPERC ON CDOPERC.CODOPER = N.CODOPER "
          "INNER JOIN FORNECE ON FORNECE.CODFORNEC = N.CODFORNEC "
          "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = FORNECE.CODCIDADE "
          "WHERE N.DT_ENTRADA BETWEEN :PDATAINI AND :PDATAFIM AND N.CODEMPRESA = :PCODEMPRESA "
          "AND COALESCE(CDOPERC.GERALIVROS, '') <> '2'");
    if (ignorarSerieA) {
        sql += S(" AND COALESCE(N.SERIE, '') <> 'A'");
    }
    sql += S(" ORDER BY N.DT_ENTRADA, N.NUMERONF, N.CODFORNEC");
    const db::Resultado r = conexao.consultar(
        sql, {{S("PDATAINI"), inicio}, {S("PDATAFIM"), fim}, {S("PCODEMPRESA"), sessao.CodEmpresaAtual}});
    std::vector<NotaEntrada> notas;
    for (const db::Linha &l : r) {
        NotaEntrada n;
        n.CodEmpresa = l.texto(u"CODEMPRESA");
        n.NumeroNf = l.texto(u"NUMERONF");
        n.Serie = l.texto(u"SERIE");
        n.NumNfSaida = l.texto(u"NUMNFSAIDA");
        n.Dt_Entrada = l.data(u"DT_ENTRADA");
        n.Dt_Emissao = l.data(u"DT_EMISSAO");
        n.CodFornec = l.texto(u"CODFORNEC");
        n.FreteNF = l.decimal(u"FRETENF");
        n.TotalNf = l.decimal(u"TOTALNF");
        n.BaseICM = l.decimal(u"BASEICM");
        n.TotalICM = l.decimal(u"TOTALICM");
        n.IsentoICM = l.decimal(u"ISENTOICM");
        n.OutrasICM = l.decimal(u"OUTRASICM");
        n.DescPerc = l.decimal(u"DESCPERC");
        n.DescVlrNf = l.decimal(u"DESCVLRNF");
        n.BaseIcmFreteNf = l.decimal(u"BASEICMFRETENF");
        n.AliqICMFreteNF = l.decimal(u"ALIQICMFRETENF");
        n.EncNaoTribut = l.decimal(u"ENCNAOTRIBUT");
        n.Encargos = l.decimal(u"ENCARGOS");
        n.AliqIcmsEncargos = l.decimal(u"ALIQICMSENCARGOS");
        n.GeraLivros = l.texto(u"GERALIVROS");
        n.TpOperacao = l.texto(u"TPOPERACAO");
        n.ICMSubstit = l.decimal(u"ICMSUBSTIT");
        n.Modelo = l.texto(u"MODELO");
        n.NOP = nopDaNota(l, materiais);
        n.TotalIpi = l.decimal(u"TOTALIPI");
        n.IsentoIPI = l.decimal(u"ISENTOIPI");
        n.OutrasIPI = l.decimal(u"OUTRASIPI");
        n.CGCCPF = l.texto(u"CGCCPF");
        n.Estado = l.texto(u"ESTADO");
        n.InscEst = l.texto(u"INSCEST");
        n.CEP = l.texto(u"CEP");
        n.Cidade = textoOuNulo(l, u"CIDADE");
        n.Nome = l.texto(u"NOME");
        n.Endereco = l.texto(u"ENDERECO");
        n.Bairro = l.texto(u"BAIRRO");
        n.Fone = l.texto(u"FONE");
        n.Fax = l.texto(u"FAX");
        n.GeraLivroIPI = l.texto(u"GERALIVROIPI");
        n.IpiIncideFrete = l.texto(u"IPIINCIDEFRETE");
        n.IcmsStRepassar = l.decimal(u"ICMSSTREPASSAR");
        n.IcmsStComplementar = l.decimal(u"ICMSSTCOMPLEMENTAR");
        n.NomeTabela = t;
        n.EncForaNF = l.decimal(u"ENCFORANF");
        n.ObslivroFiscal = l.texto(u"OBSLIVROFISCAL");
        n.EspecieNf = l.texto(u"ESPECIENF");
        n.IPIENCARGOS = l.decimal(u"IPIENCARGOS");
        n.DevVenda = l.texto(u"DEVVENDA");
        n.DescontoAbateIcms = l.texto(u"DESCONTOABATEICMS");
        notas.push_back(std::move(n));
    }
    return notas;
}

std::vector<ItemNotaEntrada> PAbreItensNotaEntrada(const BancosEntrada &bancos, const NotaEntrada &nota)
{
    const bool materiais = nota.NomeTabela == kTabelaMateriais;
    // A product, material or CST missing from its register still has its line in the file: the product
    // goes as the loose one with its warning, the CST is decided by the operation.
    const QString sql =
        materiais
            ? S("SELECT I.CODMAT AS CODPROD, I.CODGRADE, I.QUANTIDADE, I.QUANTIDADE * I.PRECONF AS TOTAL, "
                "I.DESCVLR, I.BASEICM, I.ALIQICM, I.ALIQIPI, I.CFOP, I.CODTRIBUT, I.TIPOFISC, "
                "CAST(0 AS NUMERIC(18,4)) AS LUCROSUBSTRIB, CAST(100 AS NUMERIC(18,4)) AS BASEST, "
                "CAST(0 AS NUMERIC(18,4)) AS VALORSUBSTRIB, CAST(0 AS NUMERIC(18,4)) AS "
                "LUCROSUBSTRIBPRODUTO, "
                "CAST(' ' AS VARCHAR(1)) AS SUBSTRIB, MATERIAIS.SUBSTRIB AS SUBSTRIBPRODUTO, "
                "CST.ISENTOOUTRAS, "
                "CAST(0 AS NUMERIC(18,4)) AS VALORSTFORANF FROM NFENTRIMAT I "
                "LEFT JOIN MATERIAIS ON MATERIAIS.CODMAT = I.CODMAT "
                "LEFT JOIN CST ON CST.CODTRIBUT = I.CODTRIBUT "
                "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.NUMERONF = :PNUMERONF AND I.CODFORNEC = :PCODFORNEC "
                "ORDER BY I.CODMAT, I.CODGRADE")
            : S("SELECT I.CODPROD, I.CODGRADE, I.QUANTIDADE, I.QUANTIDADE * I.PRECONF AS TOTAL, I.DESCVLR, "
                "I.BASEICM, I.ALIQICM, I.ALIQIPI, I.CFOP, I.CODTRIBUT, I.TIPOFISC, I.LUCROSUBSTRIB, "
                "I.BASEST, "
                "I.VALORSUBSTRIB, PRODUTO.LUCROSUBSTRIB AS LUCROSUBSTRIBPRODUTO, I.SUBSTRIB, "
                "PRODUTO.SUBSTRIB AS SUBSTRIBPRODUTO, CST.ISENTOOUTRAS, "
                "COALESCE(ST.VALORSTFORANF, 0) AS VALORSTFORANF FROM NFENTRI I "
                "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = I.CODPROD "
                "LEFT JOIN CST ON CST.CODTRIBUT = I.CODTRIBUT "
                "LEFT JOIN NFENTRIICMSST ST ON ST.CODEMPRESA = I.CODEMPRESA AND ST.NUMERONF = I.NUMERONF "
                "AND ST.CODFORNEC = I.CODFORNEC AND ST.CODPROD = I.CODPROD "
                "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.NUMERONF = :PNUMERONF AND I.CODFORNEC = :PCODFORNEC "
                "ORDER BY I.SEQUENCIADIGITACAO, I.CODPROD, I.CODGRADE");
    const db::Resultado r = bancos.de(nota).consultar(sql, {{S("PCODEMPRESA"), nota.CodEmpresa},
                                                            {S("PNUMERONF"), nota.NumeroNf},
                                                            {S("PCODFORNEC"), nota.CodFornec}});
    std::vector<ItemNotaEntrada> itens;
    for (const db::Linha &l : r) {
        ItemNotaEntrada i;
        i.CodProd = l.texto(u"CODPROD");
        i.CodGrade = l.texto(u"CODGRADE");
        i.Quantidade = l.decimal(u"QUANTIDADE");
        i.Total = l.decimal(u"TOTAL");
        i.DescVlr = l.decimal(u"DESCVLR");
        i.BaseICM = l.decimal(u"BASEICM");
        i.AliqICM = l.decimal(u"ALIQICM");
        i.AliqIPI = l.decimal(u"ALIQIPI");
        i.CFOP = l.texto(u"CFOP");
        i.CodTribut = l.texto(u"CODTRIBUT");
        i.TipoFisc = l.texto(u"TIPOFISC");
        i.LucroSubstrib = l.decimal(u"LUCROSUBSTRIB");
        i.BaseST = l.decimal(u"BASEST");
        i.ValorSubstrib = l.decimal(u"VALORSUBSTRIB");
        i.LucroSubstribProduto = l.decimal(u"LUCROSUBSTRIBPRODUTO");
        i.Substrib = l.texto(u"SUBSTRIB");
        i.SubstribProduto = l.texto(u"SUBSTRIBPRODUTO");
        i.IsentoOutras = l.texto(u"ISENTOOUTRAS");
        i.ValorStForaNF = l.decimal(u"VALORSTFORANF");
        itens.push_back(std::move(i));
    }
    return itens;
}

namespace {

Decimal soma(db::Conexao &conexao, const QString &sql, const NotaEntrada &nota)
{
    const db::Resultado r = conexao.consultar(sql, {{S("PCODEMPRESA"), nota.CodEmpresa},
                                                    {S("PNUMERONF"), nota.NumeroNf},
                                                    {S("PCODFORNEC"), nota.CodFornec}});
    return r.vazio() || r.primeira().nulo(u"TOTAL") ? Decimal() : r.primeira().decimal(u"TOTAL");
}

} // namespace

Decimal FTotalItensNotaEntrada(const BancosEntrada &bancos, const NotaEntrada &nota)
{
    const QString t = nota.NomeTabela == kTabelaMateriais ? S("NFENTRIMAT") : S("NFENTRI");
    return soma(
        bancos.de(nota),
        S("SELECT SUM(QUANTIDADE * PRECONF) AS TOTAL FROM ") + t +
            S(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONF = :PNUMERONF AND CODFORNEC = :PCODFORNEC"),
        nota);
}

TotalSubstTrib FTotalItensSubstTrib(const BancosEntrada &bancos, const NotaEntrada &nota,
                                    bool considerarEncargosForaNF, const QString &ufEmpresa)
{
    TotalSubstTrib r;
    if (!(nota.ICMSubstit > Decimal(0)) &&
        !(considerarEncargosForaNF && ufEmpresa != nota.Estado && nota.EncForaNF > Decimal(0))) {
        return r;
    }
    if (nota.NomeTabela == kTabelaMateriais) {
        // The materials' mark is the register's: their items carry none of their own.
        r.campo = S("SubstribProduto");
        r.total =
            soma(bancos.local,
                 S("SELECT SUM(I.QUANTIDADE * I.PRECONF) AS TOTAL FROM NFENTRIMAT I "
                   "INNER JOIN MATERIAIS ON MATERIAIS.CODMAT = I.CODMAT WHERE I.CODEMPRESA = :PCODEMPRESA "
                   "AND I.NUMERONF = :PNUMERONF AND I.CODFORNEC = :PCODFORNEC AND MATERIAIS.SUBSTRIB = 'S'"),
                 nota);
        return r;
    }
    r.total = soma(bancos.principal,
                   S("SELECT SUM(QUANTIDADE * PRECONF) AS TOTAL FROM NFENTRI WHERE CODEMPRESA = :PCODEMPRESA "
                     "AND NUMERONF = :PNUMERONF AND CODFORNEC = :PCODFORNEC AND SUBSTRIB = 'S'"),
                   nota);
    if (!r.total.zero()) {
        return r;
    }
    r.campo = S("SubstribProduto");
    r.total = soma(bancos.principal,
                   S("SELECT SUM(I.QUANTIDADE * I.PRECONF) AS TOTAL FROM NFENTRI I "
                     "INNER JOIN PRODUTO ON PRODUTO.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :PCODEMPRESA "
                     "AND I.NUMERONF = :PNUMERONF AND I.CODFORNEC = :PCODFORNEC AND PRODUTO.SUBSTRIB = 'S'"),
                   nota);
    return r;
}

std::optional<IcmsStForaNF> FIcmsStForaNF(db::Conexao &conexao, const NotaEntrada &nota,
                                          const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT LUCROSTFORANF, BASESTFORANF, ALIQSTFORANF, VALORSTFORANF FROM NFENTRIICMSST "
          "WHERE NUMERONF = :PNUMNF AND CODEMPRESA = :PCODEMPRESA AND CODFORNEC = :PCODFORNEC "
          "AND CODPROD = :PCODPROD"),
        {{S("PNUMNF"), nota.NumeroNf},
         {S("PCODEMPRESA"), nota.CodEmpresa},
         {S("PCODFORNEC"), nota.CodFornec},
         {S("PCODPROD"), codProd}});
    if (r.vazio()) {
        return std::nullopt;
    }
    const db::Linha &l = r.primeira();
    return IcmsStForaNF{l.decimal(u"LUCROSTFORANF"), l.decimal(u"BASESTFORANF"), l.decimal(u"ALIQSTFORANF"),
                        l.decimal(u"VALORSTFORANF")};
}

bool FDescontoAbateIcms(const NotaEntrada &nota)
{
    if (nota.BaseICM > nota.TotalNf && nota.DescVlrNf > Decimal(0)) {
        return false;
    }
    return nota.DescontoAbateIcms == QLatin1String("S");
}

ParametrosEntrada FParametrosEntrada(const BancosEntrada &bancos)
{
    ParametrosEntrada p;
    // The book parameters live on the local database; an installation without them keeps the defaults.
    if (shell::FExisteCampo(bancos.local, S("PARALIV"), S("IPISEMPREOUTRAS"))) {
        const db::Resultado r = bancos.local.consultar(S("SELECT FIRST 1 IPISEMPREOUTRAS FROM PARALIV"));
        p.IPISempreOutras = !r.vazio() && r.primeira().texto(u"IPISEMPREOUTRAS") == QLatin1String("S");
    }
    const db::Resultado r = bancos.principal.consultar(S("SELECT FIRST 1 CONSIDERADESCONTOIPI FROM PARANF"));
    p.ConsideraDescontoIPI = !r.vazio() && r.primeira().texto(u"CONSIDERADESCONTOIPI") == QLatin1String("S");
    return p;
}

QString FCnpjRegistro(const QString &cgcCpf)
{
    QString s = cgcCpf;
    for (QChar c : {u'-', u'/', u'.'}) {
        s.remove(c);
    }
    return shell::FZeroEsquerda(s, 14);
}

QString FInscricaoRegistro(const QString &inscEst)
{
    QString s = inscEst;
    for (QChar c : {u' ', u'-', u'.', u'/'}) {
        s.remove(c);
    }
    return shell::FAlinhaEsquerda(s, 14);
}

Decimal FNaoNegativo(const Decimal &valor)
{
    return valor.negativo() ? Decimal() : valor;
}

QString FNormalizaCfopEntrada(const QString &cfop)
{
    if (cfop.startsWith(QLatin1Char('5'))) {
        return QLatin1Char('1') + cfop.mid(1, 3);
    }
    if (cfop.startsWith(QLatin1Char('6'))) {
        return QLatin1Char('2') + cfop.mid(1, 3);
    }
    return cfop;
}

QString FCorrigeCfopEstado(TDMSintegra &dm, const QString &cfop, const QString &ufEmpresa,
                           const QString &ufAtual, const QString &prefixo, const QString &numero,
                           const QString &serie)
{
    if (ufEmpresa != ufAtual && cfop.startsWith(QLatin1Char('1'))) {
        dm.PAdicionaErro(prefixo + numero + S(", Serie ") + serie +
                         S(" com natureza de operação dentro do estado para fornecedor fora do estado"));
        return QLatin1Char('2') + cfop.mid(1, 3);
    }
    if (ufEmpresa == ufAtual && cfop.startsWith(QLatin1Char('2'))) {
        dm.PAdicionaErro(prefixo + numero + S(", Serie ") + serie +
                         S(" com natureza de operação fora do estado para fornecedor dentro do estado"));
        return QLatin1Char('1') + cfop.mid(1, 3);
    }
    return cfop;
}

void PDefineCamposNota(TDMSintegra &dm, EstadoEntrada &e, const NotaEntrada &n)
{
    e.FreteBaseST = Decimal();
    e.DataEntradaAtual = n.Dt_Entrada.toString(S("dd/MM/yyyy"));
    e.DataEmissaoAtual = n.Dt_Emissao.toString(S("dd/MM/yyyy"));
    e.ObsLivro = n.ObslivroFiscal;
    e.DataAtual = n.Dt_Entrada.toString(S("yyyyMMdd"));
    e.CNPJAtual = FCnpjRegistro(n.CGCCPF);
    e.InscAtual = FInscricaoRegistro(n.InscEst);
    dm.UFAtual = n.Estado;
    e.NumNfAtual = shell::FZeroEsquerda(shell::FAlinhaDireita(shell::FSomenteNumeros(n.NumeroNf), 6), 6);
    e.CodEmiDest = n.CodFornec;
    e.NomeEmiDest = n.Nome;
    dm.GeraLivroIpiAtual = n.GeraLivroIPI.trimmed().toInt();
    if (!n.Cidade) {
        dm.PAdicionaErro(S("Cidade do fornecedor ") + e.NomeEmiDest + S(" não foi encontrada!!!"));
    }
    e.ModeloAtual = n.Modelo.trimmed().isEmpty() ? S("01") : shell::FZeroEsquerda(n.Modelo, 2);
    e.SerieAtual = n.Serie;
    e.Especie = n.EspecieNf;
    e.CFOPAtual = FNormalizaCfopEntrada(n.NOP.left(4));
    e.CfopCabecalho = e.CFOPAtual;
    if (!S("08/10").contains(e.ModeloAtual)) {
        e.CFOPAtual = FCorrigeCfopEstado(dm, e.CFOPAtual, dm.UFEmpresa, dm.UFAtual, S("Nota Fiscal "),
                                         e.NumNfAtual, e.SerieAtual);
    }
    e.OrigemAtual = n.NomeTabela == kTabelaMateriais ? kOrigemMateriais : kOrigemProduto;
}

void PCalculaSubstTribItem(EstadoEntrada &e, const NotaEntrada &n, const ItemNotaEntrada &i, Decimal &valorST,
                           Decimal &baseST, bool usarTabelaForaNF, const std::optional<IcmsStForaNF> &foraNF)
{
    const Decimal cem(100);
    Decimal lucroInformado = i.LucroSubstrib;
    Decimal baseInformada = i.BaseST;
    if (usarTabelaForaNF) {
        if (!foraNF) {
            return;
        }
        lucroInformado = foraNF->Lucro;
        baseInformada = foraNF->Base;
    }
    e.PercLucroST = lucroInformado > Decimal(0)
                        ? lucroInformado
                        : (i.LucroSubstribProduto > Decimal(0) ? i.LucroSubstribProduto : Decimal(30));
    e.PercBaseST = baseInformada > Decimal(0) ? baseInformada : cem;
    Decimal base = n.BaseIcmFreteNf * e.ProporcaoItem + n.Encargos * e.ProporcaoItem + e.ValorLiquidoItem;
    if (i.TipoFisc == QLatin1String("3")) {
        base += e.ValorIPIAtual;
    }
    baseST = base * (e.PercBaseST / cem) * (Decimal(1) + e.PercLucroST / cem);
    e.FreteBaseST = n.BaseIcmFreteNf * e.ProporcaoItem;
    if (usarTabelaForaNF) {
        valorST = e.ProdutosComSTForaNF.contains(i.CodProd) ? Decimal() : foraNF->Valor;
        e.ProdutosComSTForaNF.append(i.CodProd);
        return;
    }
    if (i.ValorSubstrib > Decimal(0)) {
        valorST = e.ProdutosComST.contains(i.CodProd) ? Decimal() : i.ValorSubstrib;
        e.ProdutosComST.append(i.CodProd);
    } else {
        e.ProporcaoItem = i.Total / e.TotalItensST;
        valorST = n.ICMSubstit * e.ProporcaoItem;
    }
    e.VlrTotalAtual += valorST;
}

// Writes a record-50 contribution of the current invoice and remembers its CFOP.
void PAdiciona50Entrada(TDMSintegra &dm, const EstadoEntrada &e, const QString &cfop, const QString &aliquota,
                        const Decimal &total, const Decimal &base, const Decimal &icms, const Decimal &isenta,
                        const Decimal &outras, const Decimal &substTribut, QSet<QString> &cfops50)
{
    Registro50 r;
    r.CGC = e.CNPJAtual;
    r.Inscricao = e.InscAtual;
    r.DataEmissao = e.DataAtual;
    r.uf = dm.UFAtual;
    r.modelonf = e.ModeloAtual;
    r.SerieNf = e.SerieAtual;
    r.numnf = e.NumNfAtual;
    r.cfop = cfop;
    r.emitente = S("T");
    r.vlrtotal = total;
    r.basecalc = base;
    r.VlrSubstTribut = substTribut;
    r.aliqicms = aliquota;
    r.vlricms = icms;
    r.isenta = isenta;
    r.outras = outras;
    r.situacao = S("N");
    r.NomeEmiDest = e.NomeEmiDest;
    r.ObsLivroFiscal = e.ObsLivro;
    r.Dt_Entrada = e.DataEntradaAtual;
    r.Dt_EmissaoOriginal = e.DataEmissaoAtual;
    r.CodEmiDest = e.CodEmiDest;
    r.Especie = e.Especie;
    dm.PAdicionaTipo50(r);
    cfops50.insert(cfop);
}

Registro54 FLinha54Entrada(const EstadoEntrada &e, const QString &cst, const QString &item,
                           const QString &codProd)
{
    Registro54 r;
    r.cgc = e.CNPJAtual;
    r.ModeloNf = e.ModeloAtual;
    r.serienf = e.SerieAtual;
    r.numnf = e.NumNfAtual;
    r.cfop = e.CFOPAtual;
    r.cst = cst;
    r.Item = item;
    r.codprod = codProd;
    return r;
}

namespace {

const QString k0000 = QStringLiteral("0000");

QString inscricaoOuIsento(const QString &inscricao)
{
    return inscricao.trimmed().isEmpty() ? S("ISENTO") : inscricao;
}

// Records 70 and SAPI 88 type 04 of a transport document entered as an invoice.
void documentoTransporte(TDMSintegra &dm, const EstadoEntrada &e, const ContextoEntradas &c, bool sapi)
{
    QString cifFob = S("1");
    if (!c.NomeFreteCodigo2.isEmpty() &&
        c.NomeEmpresaPrincipal.trimmed().toUpper() == c.NomeFreteCodigo2.trimmed().toUpper()) {
        cifFob = S("2");
    }
    Registro70 r;
    r.CGC = e.CNPJAtual;
    r.Inscricao = inscricaoOuIsento(e.InscAtual);
    r.DataEmissao = e.DataAtual;
    r.uf = dm.UFAtual;
    r.Modelo = e.ModeloAtual;
    r.Serie = e.SerieAtual;
    r.SubSerie = S(" ");
    r.Numero = e.NumNfAtual;
    r.CFOP = e.CFOPAtual;
    r.ciffob = cifFob;
    r.Situacao = S("N");
    r.VlrTotal = e.VlrTotalAtual;
    r.BaseCalc = e.BaseCalcAtual;
    r.VlrIcms = e.VlrICMSAtual;
    r.Isenta = e.VlrIsentaAtual;
    r.outras = e.VlrOutrasAtual;
    r.CodEmiDest = e.CodEmiDest;
    r.NomeEmiDest = e.NomeEmiDest;
    r.Dt_Entrada = e.DataEntradaAtual;
    r.Dt_EmissaoOriginal = e.DataEmissaoAtual;
    r.ObsLivroFiscal = e.ObsLivro;
    r.Especie = e.Especie;
    dm.PAdicionaTipo70(r);
    if (!sapi) {
        return;
    }
    Registro88SP04 s;
    s.CNPJ = e.CNPJAtual;
    s.IE = r.Inscricao;
    s.DataEmissao = e.DataAtual;
    s.uf = dm.UFAtual;
    s.Modelo = e.ModeloAtual;
    s.Serie = e.SerieAtual;
    s.SubSerie = S(" ");
    s.Numero = e.NumNfAtual;
    s.CFOP = e.CFOPAtual;
    s.ciffob = cifFob;
    s.Situacao = S("N");
    s.Aliquota = k0000;
    s.AliqInterna = k0000;
    s.VlrTotal = e.VlrTotalAtual;
    s.BaseCalc = e.BaseCalcAtual;
    s.VlrIcms = e.VlrICMSAtual;
    s.Isenta = e.VlrIsentaAtual;
    s.outras = e.VlrOutrasAtual;
    dm.PAdicionaTipo88SP04(s);
}

void somenteCabecalho(TDMSintegra &dm, EstadoEntrada &e, const NotaEntrada &n, const ContextoEntradas &c,
                      QSet<QString> &cfops50)
{
    e.VlrTotalAtual = n.TotalNf;
    e.BaseCalcAtual = n.BaseICM;
    e.VlrICMSAtual = n.TotalICM;
    e.ValorIPIAtual = n.TotalIpi;
    e.VlrIsentaAtual = Decimal();
    e.VlrOutrasAtual = Decimal();
    if (n.TpOperacao == QLatin1String("C") || n.TpOperacao == QLatin1String("D")) {
        if (n.TpOperacao == QLatin1String("D") && n.TotalIpi == n.TotalNf && n.TotalIpi > Decimal(0)) {
            e.VlrTotalAtual = Decimal(); // an invoice of IPI alone
        } else if (n.GeraLivros == QLatin1String("0")) {
            e.VlrIsentaAtual = FNaoNegativo(n.TotalNf - n.BaseICM);
        } else {
            e.VlrOutrasAtual = FNaoNegativo(n.TotalNf - n.BaseICM);
        }
    } else {
        e.VlrIsentaAtual = n.IsentoICM;
        e.VlrOutrasAtual = n.OutrasICM;
    }
    if (S("08/10").contains(e.ModeloAtual)) {
        documentoTransporte(dm, e, c, c.GeraSAPI);
        return;
    }
    if (n.TpOperacao == QLatin1String("D") && e.ValorIPIAtual > Decimal(0) && c.UsarIPI &&
        n.GeraLivroIPI != QLatin1String("2")) {
        Registro51 r = FRegistro51Entrada(dm, e);
        r.BaseIPI = e.VlrTotalAtual;
        r.valoripi = e.ValorIPIAtual;
        dm.PAdicionaTipo51(r);
    }
    PAdiciona50Entrada(dm, e, e.CFOPAtual, k0000, e.VlrTotalAtual, e.BaseCalcAtual, e.VlrICMSAtual,
                       e.VlrIsentaAtual, e.VlrOutrasAtual, Decimal(), cfops50);
    if (c.GeraSAPI) {
        PAdiciona88SP03Entrada(dm, e, k0000, Decimal());
    }
}

void linhasDeFechamento(TDMSintegra &dm, EstadoEntrada &e, const NotaEntrada &n, QSet<QString> &cfops50)
{
    const QString cst = dm.VersaoLayout == 3 ? S(" ") : S("000");
    const Decimal despesas = n.EncNaoTribut + n.Encargos;
    if (despesas > Decimal(0)) {
        e.VlrTotalAtual = despesas;
        // Every item line belongs to a record 50 of its invoice and CFOP: an invoice that wrote none under
        // this CFOP (no items, or a transport document) gets the expenses' own.
        if (!cfops50.contains(e.CFOPAtual)) {
            const bool isento = n.GeraLivros == QLatin1String("0");
            PAdiciona50Entrada(dm, e, e.CFOPAtual, k0000, despesas, Decimal(), Decimal(),
                               isento ? despesas : Decimal(), isento ? Decimal() : despesas, Decimal(),
                               cfops50);
        }
        Registro54 r = FLinha54Entrada(e, cst, S("999"), shell::FEspacos(14));
        r.quantidade = Decimal(1);
        r.valortotal = despesas;
        r.aliqicms = k0000;
        dm.PAdicionaTipo54(r, e.OrigemAtual);
    }
    if (!(n.FreteNF > Decimal(0))) {
        return;
    }
    e.CFOPAtual = FCorrigeCfopEstado(dm, FNormalizaCfopEntrada(n.NOP.left(4)), dm.UFEmpresa, dm.UFAtual,
                                     S("Nota Fiscal de Entrada "), e.NumNfAtual, e.SerieAtual);
    e.VlrTotalAtual = n.FreteNF;
    e.BaseCalcAtual = e.VlrICMSAtual = e.VlrIsentaAtual = e.VlrOutrasAtual = Decimal();
    QString aliquota = k0000;
    if (n.AliqICMFreteNF > Decimal(0) && n.GeraLivros != QLatin1String("3")) {
        e.BaseCalcAtual = FNaoNegativo(n.BaseIcmFreteNf - e.FreteBaseST);
        e.VlrICMSAtual = n.AliqICMFreteNF * e.BaseCalcAtual / Decimal(100);
        if (e.BaseCalcAtual > Decimal(0)) {
            aliquota = shell::FNumeroZerosEsquerda(4, 0, n.AliqICMFreteNF * Decimal(100));
        }
    }
    if (n.GeraLivros == QLatin1String("0")) {
        e.VlrIsentaAtual = e.VlrTotalAtual - e.BaseCalcAtual;
    } else {
        e.VlrOutrasAtual = FNaoNegativo(e.VlrTotalAtual - e.BaseCalcAtual);
    }
    PAdiciona50Entrada(dm, e, e.CFOPAtual, aliquota, e.VlrTotalAtual, e.BaseCalcAtual, e.VlrICMSAtual,
                       e.VlrIsentaAtual, e.VlrOutrasAtual, Decimal(), cfops50);
    Registro54 r = FLinha54Entrada(e, cst, S("991"), shell::FEspacos(14));
    r.quantidade = Decimal(1);
    r.valortotal = n.FreteNF;
    r.basecalc = e.BaseCalcAtual;
    r.aliqicms = aliquota;
    dm.PAdicionaTipo54(r, QString());
}

bool soCabecalho(const EstadoEntrada &e, const ContextoEntradas &c, bool semItens)
{
    if (semItens && S("01/02/03/04/06/08/10/21/22/55").contains(e.ModeloAtual)) {
        return true;
    }
    const QString prefixo = c.PrefixoCfopAtivo.trimmed();
    return !prefixo.isEmpty() && c.NomeEmpresaPrincipal.trimmed().startsWith(prefixo, Qt::CaseInsensitive) &&
           e.CFOPAtual.size() == 4 &&
           S("551/552/553/554/555/556/557/").contains(e.CFOPAtual.mid(1, 3) + u'/');
}

} // namespace

Registro51 FRegistro51Entrada(const TDMSintegra &dm, const EstadoEntrada &e)
{
    Registro51 r;
    r.cgc = e.CNPJAtual;
    r.Inscricao = e.InscAtual;
    r.dataemissao = e.DataAtual;
    r.uf = dm.UFAtual;
    r.serienf = e.SerieAtual;
    r.numnf = e.NumNfAtual;
    r.cfop = e.CFOPAtual;
    r.vlrtotal = e.VlrTotalAtual;
    r.situacao = S("N");
    r.Dt_Entrada = e.DataEntradaAtual;
    r.CodEmiDest = e.CodEmiDest;
    r.Especie = e.Especie;
    return r;
}

void PAdiciona88SP03Entrada(TDMSintegra &dm, const EstadoEntrada &e, const QString &aliquota,
                            const Decimal &aliqInterna)
{
    Registro88SP03 s;
    s.CNPJ = e.CNPJAtual;
    s.IE = e.InscAtual;
    s.DataEntrada = e.DataAtual;
    s.UF = dm.UFAtual;
    s.Modelo = e.ModeloAtual;
    s.SerieNF = e.SerieAtual;
    s.NumeroNF = e.NumNfAtual;
    s.CFOP = e.CFOPAtual;
    s.Emitente = S("T");
    s.ValorTotal = e.VlrTotalAtual;
    s.BaseICMS = e.BaseCalcAtual;
    s.Aliquota = aliquota;
    s.ValorICMS = e.VlrICMSAtual;
    s.Isenta = e.VlrIsentaAtual;
    s.Outras = e.VlrOutrasAtual;
    s.Situacao = S("N");
    s.AliqInterna = aliqInterna;
    dm.PAdicionaTipo88SP03(s);
}

void PGeraRegistrosEntrada(const BancosEntrada &bancos, TDMSintegra &dm, const ContextoEntradas &c,
                           const std::vector<NotaEntrada> &notas)
{
    EstadoEntrada e;
    const int total = static_cast<int>(notas.size());
    int feitas = 0;
    for (const NotaEntrada &n : notas) {
        PDefineCamposNota(dm, e, n);
        dm.PMostraPasso(S("Verificando Notas de Entrada ") + e.NumNfAtual, ++feitas, total);
        const std::vector<ItemNotaEntrada> itens = PAbreItensNotaEntrada(bancos, n);
        QSet<QString> cfops50;
        if (soCabecalho(e, c, itens.empty())) {
            somenteCabecalho(dm, e, n, c, cfops50);
        } else {
            PPassaItensEntrada(bancos, dm, e, c, n, itens, cfops50);
        }
        linhasDeFechamento(dm, e, n, cfops50);
    }
}

void PVerificaNotasEntrada(const BancosEntrada &bancos, const shell::Sessao &sessao, TDMSintegra &dm,
                           const ContextoEntradas &contexto, const QDate &inicio, const QDate &fim)
{
    for (const QString &tabela : {kTabelaMateriais, kTabelaProdutos}) {
        const bool materiais = tabela == kTabelaMateriais;
        const QString passo =
            materiais ? S("Verificando Notas de Entrada (Banco Local)") : S("Verificando Notas de Entrada");
        dm.PMostraPasso(passo);
        db::Conexao &cx = materiais ? bancos.local : bancos.principal;
        const std::vector<NotaEntrada> notas =
            FNotasEntradaPeriodo(cx, tabela, sessao, inicio, fim, dm.IgnorarSerieA);
        dm.PMostraPasso(passo, 0, static_cast<int>(notas.size()));
        PGeraRegistrosEntrada(bancos, dm, contexto, notas);
    }
}

void PColetaNotasEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                         TDMSintegra &dm)
{
    const BancosEntrada bancos{conexao, o.CnCorvaneLocal ? *o.CnCorvaneLocal : conexao};
    ContextoEntradas c;
    c.GeraSAPI = o.GeraSAPI;
    c.GeraGAM = o.GeraGAM;
    c.UsarIPI = FDadosFilial(conexao, sessao).UsarIPI == QLatin1String("S");
    c.NomeEmpresaPrincipal = sessao.NomeEmpresaPrincipal;
    c.PrefixoCfopAtivo = o.VarianteCfopCabecalho;
    c.NomeFreteCodigo2 = o.VarianteFreteCodigo2;
    c.parametros = FParametrosEntrada(bancos);
    const QDate inicio = shell::textoParaData(o.DataInicial);
    const QDate fim = shell::textoParaData(o.DataFinal);
    PVerificaNotasEntrada(bancos, sessao, dm, c, inicio, fim);
    PVerificaConhecimentos(bancos, sessao, dm, c, inicio, fim);
}

} // namespace sintegra
