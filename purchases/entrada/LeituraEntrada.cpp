#include "LeituraEntrada.h"

#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/DadosMostrados.h"
#include "purchases/entrada/MensagensCompras.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString valorTexto(const Decimal &v, int casas = 2)
{
    return v.texto(casas, QLatin1Char(','));
}

const shell::PesquisaCampo &pesquisaProjetos()
{
    static const shell::PesquisaCampo p{QStringLiteral("PROJETOC"), QStringLiteral("CODPROJ"),
                                        QStringLiteral("NOME")};
    return p;
}

} // namespace

QString FTextoTipoFisc(const QString &tipo)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("ICMS INCIDE SOBRE IPI");
    if (t == QLatin1String("2"))
        return QStringLiteral("ICMS NÃO INCIDE SOBRE IPI");
    if (t == QLatin1String("3"))
        return QStringLiteral("SUBST. TRIBUT. INCIDE SOBRE IPI");
    return {};
}

QString FCodigoPreenchido(const QString &codigo, int largura)
{
    const QString c = codigo.trimmed();
    if (c.size() >= largura)
        return c.right(largura);
    return QString(largura - c.size(), QLatin1Char('0')) + c;
}

db::Resultado FMontaSqlNfEntrC(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                               const QString &numeroNf)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM NFENTRC WHERE (CODEMPRESA = :PCODEMPRESA) "
                                            "AND (CODFORNEC = :PCODFORNEC) AND (NUMERONF = :PNUMERONF)"),
                             {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
                              {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)},
                              {QStringLiteral("PNUMERONF"), numeroNf}});
}

db::Resultado FMontaSqlNfEntrI(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                               bool ordena, const QString &codGrade, const QString &codProd,
                               const QString &codFornec)
{
    QString sql = QStringLiteral("SELECT NFENTRI.* FROM NFENTRI WHERE (CODEMPRESA = :PCODEMPRESA) "
                                 "AND (NUMERONF = :PNUMERONF) AND (CODFORNEC = :PCODFORNEC)");
    // Product and grade are bound like the rest, never written into the statement.
    if (!codProd.trimmed().isEmpty())
        sql += QStringLiteral(" AND (CODPROD = :PCODPROD)");
    if (!codGrade.trimmed().isEmpty())
        sql += QStringLiteral(" AND (CODGRADE = :PCODGRADE)");
    sql += ordena ? QStringLiteral(" ORDER BY CODPROD, CODGRADE")
                  : QStringLiteral(" ORDER BY SEQUENCIADIGITACAO");
    db::Comando q = conexao.preparar(sql);
    q.bind(QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2));
    q.bind(QStringLiteral("PNUMERONF"), numeroNf);
    q.bind(QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6));
    if (!codProd.trimmed().isEmpty())
        q.bind(QStringLiteral("PCODPROD"), codProd.trimmed());
    if (!codGrade.trimmed().isEmpty())
        q.bind(QStringLiteral("PCODGRADE"), codGrade.trimmed());
    return q.executar();
}

std::optional<db::Linha> FMontaSqlProd(db::Conexao &conexao, const QString &codigo)
{
    // The choice rests on what is looked up, not on what the product field happens to hold.
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return std::nullopt;
    if (c.size() < 7)
        return produtos::FRegistroProduto(conexao, produtos::ChaveProduto::Codigo, FCodigoPreenchido(c, 6));
    return produtos::FRegistroProduto(conexao, produtos::ChaveProduto::Referencia, c);
}

std::optional<db::Linha> FMontaSqlProdNOVO(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &precoPorFilial, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return std::nullopt;
    if (c.size() < 7) {
        if (auto l = produtos::FProdutoVenda(conexao, codEmpresa, precoPorFilial, FCodigoPreenchido(c, 6)))
            return l;
    } else {
        const std::vector<db::Linha> r =
            produtos::FProdutosVendaPorReferencia(conexao, codEmpresa, precoPorFilial, c, false);
        if (!r.empty())
            return r.front();
    }
    const std::optional<db::Linha> fab =
        produtos::FRegistroProduto(conexao, produtos::ChaveProduto::ReferenciaFabricante, c);
    if (!fab)
        return std::nullopt;
    return produtos::FProdutoVenda(conexao, codEmpresa, precoPorFilial, fab->texto(u"CODPROD"));
}

bool FLocalizaMvGeral(db::Conexao &conexao, const ChaveMvGeral &k)
{
    const QDate data = QDate::fromString(k.dtMovimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return false;
    return !conexao
                .consultar(
                    QStringLiteral("SELECT 1 AS N FROM MVGERAL WHERE (CODEMPRESA = :PCODEMPRESA) "
                                   "AND (CODPROD = :PCODPROD) AND (CODGRADE = :PCODGRADE) "
                                   "AND (TIPOAGENTE = :PTIPOAGENTE) AND (CODIGOAGENTE = :PCODIGOAGENTE) "
                                   "AND (DOCUMENTO = :PDOCUMENTO) AND (DT_MOVIMENTO = :PDT_MOVIMENTO) "
                                   "AND (TIPOMOV = :PTIPOMOV)"),
                    {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(k.codEmpresa, 2)},
                     {QStringLiteral("PCODPROD"), FCodigoPreenchido(k.codProd, 6)},
                     {QStringLiteral("PCODGRADE"), k.codGrade},
                     {QStringLiteral("PTIPOAGENTE"), k.tipoAgente},
                     {QStringLiteral("PCODIGOAGENTE"), k.codigoAgente},
                     {QStringLiteral("PDOCUMENTO"), k.documento},
                     {QStringLiteral("PDT_MOVIMENTO"), data},
                     {QStringLiteral("PTIPOMOV"), k.tipoMov}})
                .vazio();
}

db::Resultado FLocalizaCompProd(db::Conexao &conexao, const QString &codProd, const QString &codEmpresa,
                                const QString &codGrade, bool todasGrades)
{
    if (todasGrades)
        return conexao.consultar(
            QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA "
                           "ORDER BY CODGRADE"),
            {{QStringLiteral("CODPROD"), FCodigoPreenchido(codProd, 6)},
             {QStringLiteral("CODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)}});
    return conexao.consultar(QStringLiteral("SELECT * FROM COMPPROD WHERE (CODPROD = :PCODPROD) "
                                            "AND (CODEMPRESA = :PCODEMPRESA) AND (CODGRADE = :PCODGRADE)"),
                             {{QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)},
                              {QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
                              {QStringLiteral("PCODGRADE"), FCodigoPreenchido(codGrade, 4)}});
}

std::optional<TituloEntrada> FLocalizaDocuPag(db::Conexao &conexao, const QString &numOrd)
{
    if (numOrd.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC FROM DOCUPAG WHERE NUMORD = :PNUMORD "
            "ORDER BY CODEMPRESA, TIPODOCTO, CODDOCTO"),
        {{QStringLiteral("PNUMORD"), numOrd.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return TituloEntrada{l.texto(u"CODEMPRESA").trimmed(), l.texto(u"TIPODOCTO").trimmed(),
                         l.texto(u"CODDOCTO").trimmed(), l.texto(u"CODFORNEC").trimmed()};
}

QString FHistoricoPagar(db::Conexao &conexao, const QString &codEmpresa, const QString &numOrd)
{
    if (numOrd.trimmed().isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT HISTORICO FROM DOCUPAG WHERE CODEMPRESA = :E AND NUMORD = :N "
                       "ORDER BY TIPODOCTO, CODDOCTO"),
        {{QStringLiteral("E"), FCodigoPreenchido(codEmpresa, 2)}, {QStringLiteral("N"), numOrd.trimmed()}});
    return r.vazio() ? QString() : r.primeira().texto(u"HISTORICO").trimmed();
}

shell::Recusa PMOstraDados(EntradaProdutos &e, db::Conexao &conexao, const db::Linha &c)
{
    const auto txt = [&c](const char16_t *col) { return c.texto(QStringView(col)).trimmed(); };
    const auto val = [&c](const char16_t *col) { return c.decimal(QStringView(col)); };
    const OperacaoEntrada *op = e.FOperacao(txt(u"CODOPER"));
    const QString geraLivros = op ? op->coluna("GERALIVROS") : QString();
    const QDate entrada = c.data(u"DT_ENTRADA");
    const PeriodoFiscal &pf = e.parametros().periodoFiscal;
    if (e.modoCab == shell::ModoTela::Alteracao && geraLivros != QLatin1String("2") && entrada.isValid() &&
        pf.filialCadastrada &&
        !(pf.inicio.isValid() && pf.fim.isValid() && entrada >= pf.inicio && entrada <= pf.fim))
        return shell::Recusa::de(QString::fromUtf8(kMsgForaPeriodoFiscalAlterar) + dataTexto(pf.inicio) +
                                     QStringLiteral(" a ") + dataTexto(pf.fim),
                                 {}, shell::TipoMensagem::Informacao);

    e.registroEntrada.clear();
    for (int i = 0; i < c.quantidade(); ++i)
        e.registroEntrada.insert(c.colunas().nomes().at(i), db::paraTexto(c.valor(i)).trimmed());
    e.defineTexto(QStringLiteral("CodOper"), txt(u"CODOPER"));
    e.defineTexto(QStringLiteral("MostraOperacao"), op ? op->coluna("DESCRICAO") : QString());
    if (e.campo(QStringLiteral("CentroCusto")).visivel)
        e.defineTexto(QStringLiteral("CentroCusto"), txt(u"CENTROCUSTO"));
    for (const auto &[campo, coluna] : std::initializer_list<std::pair<const char *, const char16_t *>>{
             {"NumeroNf", u"NUMERONF"},
             {"NumeroOc", u"NUMEROOC"},
             {"CodPrazo", u"CODPRAZO"},
             {"Serie", u"SERIE"},
             {"Especie", u"ESPECIECONHEC"},
             {"ModeloNF", u"MODELO"},
             {"EspecieNF", u"ESPECIENF"},
             {"HoraEntr", u"HORAENTR"},
             {"CCFOP", u"NOP"},
             {"CCFOP2", u"NOP2"},
             {"ContaCxa", u"CONTACXA"},
             {"ObsFisc", u"OBSLIVROFISCAL"},
             {"CodFornec", u"CODFORNEC"},
             // The freight bill.
             {"NumeroConhec", u"NUMEROCONHEC"},
             {"NOPConh", u"NOPFRETECONHEC"},
             {"SerieFreteConhec", u"SERIEFRETECONHEC"},
             {"CifFob", u"CIFFOB"},
             {"SitFreteConhec", u"SITFRETECONHEC"},
             {"CodTranspt", u"CODTRANSPT"},
             {"PlacaVeiculo", u"PLACAVEICULO"}})
        e.defineTexto(QString::fromLatin1(campo), txt(coluna));
    e.defineTexto(QStringLiteral("Dt_Emissao"), dataTexto(c.data(u"DT_EMISSAO")));
    e.defineTexto(QStringLiteral("Dt_Entrada"), dataTexto(entrada));
    e.defineTexto(QStringLiteral("Dt_ConhecFrete"), dataTexto(c.data(u"DT_CONHECFRETE")));
    e.defineTexto(QStringLiteral("VencFreteConh"), dataTexto(c.data(u"VENCFRETE")));
    for (const auto &[campo, coluna] : std::initializer_list<std::pair<const char *, const char16_t *>>{
             {"TotalNf", u"TOTALNF"},
             {"TotalIPI", u"TOTALIPI"},
             {"BaseIcmNota", u"BASEICM"},
             {"TotalIcm", u"TOTALICM"},
             {"IcmSubstit", u"ICMSUBSTIT"},
             {"Encargos", u"ENCARGOS"},
             {"IPIEncargos", u"IPIENCARGOS"},
             {"AliqIcmsEncargos", u"ALIQICMSENCARGOS"},
             {"EncNaoTribut", u"ENCNAOTRIBUT"},
             {"DescPerc", u"DESCPERC"},
             {"DescVlrNf", u"DESCVLRNF"},
             {"DescBoleta", u"DESCBOLETA"},
             {"EncForaNf", u"ENCFORANF"},
             {"FreteNf", u"FRETENF"},
             {"ISS", u"TOTALISS"},
             {"BaseIcmFreteNf", u"BASEICMFRETENF"},
             {"AliqIcmFreteNf", u"ALIQICMFRETENF"},
             {"IcmsSTcomplementar", u"ICMSSTCOMPLEMENTAR"},
             {"IcmsSTrepassar", u"ICMSSTREPASSAR"},
             {"FreteConhec", u"FRETECONHEC"},
             {"IcmConhec", u"ICMCONHEC"},
             {"TotalNfConhec", u"TOTALNFCONHEC"},
             {"BaseIcmConhec", u"BASEICMCONHEC"},
             {"AliqIcmConhec", u"ALIQICMCONHEC"}})
        e.defineTexto(QString::fromLatin1(campo), valorTexto(val(coluna)));
    e.campo(QStringLiteral("DescAbateICMS")).marcado = txt(u"DESCONTOABATEICMS") == QLatin1String("S");
    e.campo(QStringLiteral("DescParteBaseICMSST")).marcado = txt(u"DESCBASEICMSST") == QLatin1String("S");
    e.campo(QStringLiteral("DescParteBaseICMSSTForaNF")).marcado =
        txt(u"DESCBASEICMSSTFORANF") == QLatin1String("S");

    // The project, named on hover.
    e.dicaProjeto.clear();
    if (!c.nulo(u"CODPROJ")) {
        const qint64 proj = c.inteiro(u"CODPROJ");
        e.defineTexto(QStringLiteral("CodProj"), QString::number(proj));
        if (proj > 0)
            e.dicaProjeto =
                QStringLiteral("Identificação: ") +
                shell::nomePorCodigo(conexao, pesquisaProjetos(), db::Valor(qint64(proj))).trimmed();
    }
    e.defineTexto(QStringLiteral("HistPagar"), FHistoricoPagar(conexao, txt(u"CODEMPRESA"), txt(u"NUMORD")));

    // The instalments as stored, and what the save compares them with.
    for (int i = 0; i < 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ParcelaEntrada &p = e.parcelas[std::size_t(i)];
        p.vencimento = dataTexto(c.data(QStringLiteral("VENCPARC") + n));
        p.valor = c.decimal(QStringLiteral("VLRPARC") + n);
        p.doctoFornec = c.texto(QStringLiteral("DOCTOFORNEC") + n).trimmed();
    }
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ParcelaEntrada &p = e.parcelasFrete[std::size_t(i)];
        p.vencimento = dataTexto(c.data(QStringLiteral("VENCFRETE") + n));
        p.valor = c.decimal(QStringLiteral("VLRPARCFRETE") + n);
    }
    e.lidos = {val(u"TOTALNF"), txt(u"CODPRAZO").left(3), txt(u"CODTRANSPT"), txt(u"NUMEROCONHEC"),
               e.parcelas};

    // The branch and document type of the payables: those of the first title, else the branch's own "NF".
    if (const std::optional<TituloEntrada> t = FLocalizaDocuPag(conexao, txt(u"NUMORD"))) {
        e.defineTexto(QStringLiteral("CodEmpresa"), t->codEmpresa);
        e.defineTexto(QStringLiteral("TipoDocto"), t->tipoDocto);
    } else {
        e.defineTexto(QStringLiteral("CodEmpresa"), e.sessao().CodEmpresaAtual);
        e.defineTexto(QStringLiteral("TipoDocto"), QStringLiteral("NF"));
    }

    // The supplier, and the origin document of a return.
    e.codClienteFornecedor.clear();
    e.defineTexto(QStringLiteral("MostraFornec"), {});
    if (const std::optional<fornecedores::DadosFornecedor> f =
            fornecedores::leFornecedor(conexao, txt(u"CODFORNEC"))) {
        e.defineTexto(QStringLiteral("MostraFornec"), f->nome.trimmed());
        e.codClienteFornecedor = f->codCliente.trimmed();
        const QString origem = txt(u"NUMNFSAIDA");
        const bool devolucao = op && (op->sim("DEVVENDA") || op->sim("DEVCONSIG"));
        if (!origem.isEmpty() || (devolucao && !e.codClienteFornecedor.isEmpty())) {
            for (const char *n : {"lblNFOrigem", "NFOrigem", "btnBuscaNF", "BtItensDocOrigem"})
                e.campo(QString::fromLatin1(n)).habilitado = true;
            e.defineTexto(QStringLiteral("NFOrigem"), origem);
        }
    }
    // The origin invoice, the order's freight and the shared freight bill; a missing origin is told.
    shell::Recusa aceita;
    aceita.avisos = PMostraComplementosCabecalho(conexao, e);
    return aceita;
}

void PMostraItem(EntradaProdutos &e, db::Conexao &conexao, const db::Resultado &itens, int linha)
{
    if (linha < 0 || linha >= itens.quantidade())
        return;
    const db::Linha &l = itens[linha];
    const QString codProd = l.texto(u"CODPROD").trimmed();
    e.defineTexto(QStringLiteral("CodProd"), codProd);
    e.defineTexto(QStringLiteral("UnidEnt"), l.texto(u"UNIDADEENT").trimmed());
    const bool editando = e.modoItem == shell::ModoTela::Inclusao || e.modoItem == shell::ModoTela::Alteracao;
    const Decimal icmSubstit = shell::FValorDigitado(e.texto(QStringLiteral("IcmSubstit")));
    const ParametrosEntradaProdutos &p = e.parametros();

    // The product: a product no longer registered leaves its fields as they were.
    const std::optional<db::Linha> prod = FMontaSqlProd(conexao, codProd);
    bool substribProduto = false;
    if (prod) {
        const auto pt = [&prod](const char16_t *c) { return prod->texto(QStringView(c)).trimmed(); };
        e.defineTexto(QStringLiteral("MostraProduto"), pt(u"DESCRICAO"));
        const QString d2 = pt(u"DESCRICAO2");
        e.defineTexto(QStringLiteral("Descricao2"), d2);
        e.campo(QStringLiteral("Descricao2")).habilitado = !d2.isEmpty();
        substribProduto = pt(u"SUBSTRIB") == QLatin1String("S");
        ProdutoItemEntrada pi;
        pi.codProd = codProd;
        pi.tipoProd = pt(u"TIPOPROD");
        pi.grade = int(prod->inteiro(u"GRADE"));
        pi.controleLote = pt(u"CONTROLELOTE") == QLatin1String("S");
        pi.controleSerie = pt(u"CONTROLESERIE") == QLatin1String("S");
        e.produtoItem = pi;
        // The second code: the reference when the search key is "Referência", else the manufacturer's.
        QString chave = shell::FValorParametro(conexao, "PARAPESQ", "CHAVE1");
        if (chave == QStringLiteral("Código Produto"))
            chave = shell::FValorParametro(conexao, "PARAPESQ", "CHAVE2");
        e.defineTexto(QStringLiteral("SegundoCod"),
                      chave == QStringLiteral("Referência") ? pt(u"REFERENCIA") : pt(u"REFFABRICANTE"));
    }
    CampoEntrada &stFora = e.campo(QStringLiteral("chbStFora"));
    if (editando)
        stFora.habilitado = substribProduto;
    if (p.tipoControleSubst != QLatin1String("1")) {
        stFora.visivel = icmSubstit.zero();
        for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"})
            e.campo(QString::fromLatin1(n)).visivel = stFora.visivel;
    }
    const int grade = e.produtoItem ? e.produtoItem->grade : 0;
    e.campo(QStringLiteral("btGrade")).habilitado = grade > 0 && grade != 2 && editando;
    e.GradeEspecial = grade == 2;
    e.campo(QStringLiteral("lbGradeEspecial")).visivel = e.GradeEspecial;

    // The product's grades on this entry, summed.
    e.ListaGrades.clear();
    Decimal total;
    const QString numeroOc = e.texto(QStringLiteral("NumeroOc"));
    const int decimais = p.decimaisQtde;
    for (int i = 0; i < itens.quantidade(); ++i) {
        const db::Linha &g = itens[i];
        if (g.texto(u"CODPROD").trimmed() != codProd)
            continue;
        const QString codGrade = g.texto(u"CODGRADE").trimmed();
        const Decimal q = g.decimal(u"QUANTIDADE");
        if (numeroOc.isEmpty() || e.modoItem != shell::ModoTela::Inclusao) {
            e.ListaGrades << codGrade + QLatin1Char('#') + q.texto(decimais, QLatin1Char(','));
            total += q;
        } else {
            const db::Resultado oc = conexao.consultar(
                QStringLiteral(
                    "SELECT QUANTIDADE FROM OCITENS WHERE NUMEROOC = :PNUMEROOC AND CODEMPRESA = "
                    ":PCODEMPRESA AND CODGRADE = :PCODGRADE AND CODITEM = :PCODITEM ORDER BY CODITEM"),
                {{QStringLiteral("PNUMEROOC"), numeroOc},
                 {QStringLiteral("PCODEMPRESA"), e.sessao().CodEmpresaAtual},
                 {QStringLiteral("PCODGRADE"), codGrade},
                 {QStringLiteral("PCODITEM"), codProd}});
            if (!oc.vazio())
                e.ListaGrades
                    << codGrade + QLatin1Char('#') +
                           (oc.primeira().decimal(u"QUANTIDADE") - q).texto(decimais, QLatin1Char(','));
        }
    }

    // Batches.
    const bool lote = p.controleLote && e.produtoItem && e.produtoItem->controleLote;
    const OperacaoEntrada *op = e.operacaoAtual();
    if (lote)
        e.campo(QStringLiteral("btLote")).habilitado = editando && op && op->sim("ATUALEST");

    const Decimal preco = l.decimal(u"PRECONF");
    const Decimal desc = l.decimal(u"DESCVLR");
    const int dv = p.decimaisValor;
    e.defineTexto(QStringLiteral("Quantidade"), total.texto(decimais, QLatin1Char(',')));
    e.defineTexto(QStringLiteral("PrecoNf"), preco.texto(dv, QLatin1Char(',')));
    e.defineTexto(QStringLiteral("DescVlr"), desc.texto(dv, QLatin1Char(',')));
    e.defineTexto(QStringLiteral("PrecoTotal"),
                  shell::FArredonda(dv, total * (preco - desc)).texto(dv, QLatin1Char(',')));
    e.defineTexto(QStringLiteral("AliqIpi"), valorTexto(l.decimal(u"ALIQIPI")));
    e.defineTexto(QStringLiteral("AliqIcm"), valorTexto(l.decimal(u"ALIQICM")));
    e.defineTexto(QStringLiteral("BaseIcm"), valorTexto(l.decimal(u"BASEICM")));
    e.defineTexto(QStringLiteral("CT"), l.texto(u"CODTRIBUT").trimmed());
    CampoEntrada &substrib = e.campo(QStringLiteral("Substrib"));
    substrib.marcado = l.texto(u"SUBSTRIB").trimmed() == QLatin1String("S") && icmSubstit > Decimal(0);
    e.defineTexto(QStringLiteral("TipoFisc"), l.texto(u"TIPOFISC").trimmed());
    e.defineTexto(QStringLiteral("MostraTipoFisc"), FTextoTipoFisc(l.texto(u"TIPOFISC")));
    e.defineTexto(QStringLiteral("CFOP"), l.texto(u"CFOP").trimmed());
    e.defineTexto(QStringLiteral("PercDesc"),
                  desc.zero() || preco.zero()
                      ? QStringLiteral("0,00")
                      : valorTexto(shell::FArredonda(2, desc * Decimal(100) / preco)));
    // A return's cost is the one typed: shown with the item, so an alteration keeps it.
    if (FPrecoCustoDigitado(e))
        e.defineTexto(QStringLiteral("PrecoCusto"),
                      l.decimal(u"PRECOCUSTODIGITADO").texto(dv, QLatin1Char(',')));

    // The IPI value: over the item's value less the header discount, the unit discount back in unless
    // it is to be considered.
    const bool consideraDesconto =
        FLeParaNF(conexao, QStringLiteral("CONSIDERADESCONTOIPI")).value_or(QString()) == QLatin1String("S");
    const Decimal descPerc = shell::FValorDigitado(e.texto(QStringLiteral("DescPerc")));
    const Decimal aliqIpi = l.decimal(u"ALIQIPI");
    const Decimal base = total * (preco - desc) * (Decimal(1) - descPerc / Decimal(100)) +
                         (consideraDesconto ? Decimal(0) : desc * total);
    e.defineTexto(QStringLiteral("VlrAliqIPI"),
                  valorTexto(shell::FArredonda(2, base * aliqIpi / Decimal(100))));

    if (e.modoItem == shell::ModoTela::Alteracao) {
        const bool serie =
            p.controleSerie && e.produtoItem && e.produtoItem->controleSerie && op && op->sim("ATUALEST");
        e.campo(QStringLiteral("BtSerie")).habilitado = serie;
        e.campo(QStringLiteral("BtTrocaSer")).habilitado = serie;
    }

    // The ICMS substitution of the item.
    if (substrib.marcado) {
        e.defineTexto(QStringLiteral("LucroST"), valorTexto(l.decimal(u"LUCROSUBSTRIB")));
        e.defineTexto(QStringLiteral("AliqsT"), valorTexto(l.decimal(u"ALIQINTERNAST")));
        e.defineTexto(QStringLiteral("BaseSt"), valorTexto(l.decimal(u"BASEST")));
        Decimal valorSt = l.decimal(u"VALORSUBSTRIB");
        if (p.tipoControleSubst == QLatin1String("2")) {
            Decimal somaSt, somaQt;
            for (int i = 0; i < itens.quantidade(); ++i)
                if (itens[i].texto(u"CODPROD").trimmed() == codProd) {
                    somaSt += itens[i].decimal(u"VALORSUBSTRIB");
                    somaQt += itens[i].decimal(u"QUANTIDADE");
                }
            valorSt = somaQt.zero() ? Decimal(0) : shell::FArredonda(2, total * somaSt / somaQt);
        }
        e.defineTexto(QStringLiteral("ValorST"), valorTexto(valorSt));
    } else {
        for (const char *n : {"LucroST", "AliqsT", "BaseSt", "ValorST"})
            e.defineTexto(QString::fromLatin1(n), QStringLiteral("0,00"));
    }

    // The ST paid outside the invoice, one row per product.
    stFora.marcado = false;
    for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"})
        e.defineTexto(QString::fromLatin1(n), QStringLiteral("0,00"));
    if (substribProduto && stFora.visivel) {
        const db::Resultado st = conexao.consultar(
            QStringLiteral(
                "SELECT * FROM NFENTRIICMSST WHERE CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = :F "
                "AND CODPROD = :P"),
            {{QStringLiteral("E"), l.texto(u"CODEMPRESA")},
             {QStringLiteral("N"), l.texto(u"NUMERONF")},
             {QStringLiteral("F"), l.texto(u"CODFORNEC")},
             {QStringLiteral("P"), codProd}});
        if (!st.vazio()) {
            const db::Linha &r = st.primeira();
            e.defineTexto(QStringLiteral("VlrBaseSt"), valorTexto(r.decimal(u"BASESTFORANF")));
            e.defineTexto(QStringLiteral("VlrAliqSt"), valorTexto(r.decimal(u"ALIQSTFORANF")));
            e.defineTexto(QStringLiteral("VlrLucroST"), valorTexto(r.decimal(u"LUCROSTFORANF")));
            e.defineTexto(QStringLiteral("ValorStFora"), valorTexto(r.decimal(u"VALORSTFORANF")));
            stFora.marcado = true;
        }
    }
    e.defineTexto(QStringLiteral("AcrescimoCusto"), valorTexto(l.decimal(u"ACRESCIMOCUSTO")));
    e.campo(QStringLiteral("ConsValorItem")).marcado = l.inteiro(u"CONSVALORITEM") == 1;
    const bool foraAtivo = stFora.marcado && stFora.habilitado;
    for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"})
        e.campo(QString::fromLatin1(n)).habilitado = foraAtivo;
    // Batches, serials, and the ST outside the invoice from what is on screen now.
    PMostraComplementosItem(conexao, e);
    e.ItemMostrado = true;
}

} // namespace compras
