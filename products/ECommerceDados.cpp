#include "products/ECommerceDados.h"

#include "products/NumeracaoProduto.h"
#include "shell/cadastro/CodigoNovo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QSet>

namespace produtos {

namespace {

QString sim(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// The ECOM_PRODUTO columns a product's record carries (the SKU columns apart).
const QString kColunasApresentacao = QStringLiteral(
    "TITULOPROD, MODELO, PESOPROD, PESOEMBALAGEMPROD, ALTURAPROD, ALTURAEMBALAGEMPROD, LARGURAPROD, "
    "LARGURAEMBALAGEMPROD, PROFUNDIDADEPROD, PROFUNDIDADEEMBALAGEMPROD, VOLTAGEM, DIASENTREGAPROD, "
    "QTDEMAXPORVENDA, TIPOPRODWEB, PRESENTE, DESCRICAOECOM, CARACTEECOM, URLVIDEO, GARANTIA");

QString colunasSku(const QString &prefixo)
{
    QStringList r;
    for (int i = 0; i < TInformacaoSKU::QuantidadeCaracteristicas; ++i)
        r << prefixo + TInformacaoSKU::colunaCaracteristica(i);
    return r.join(QStringLiteral(", "));
}

// A product with its shop row and its parent's active flag.
QString selecaoProduto(const QString &condicao)
{
    QStringList apresentacao;
    for (const QString &c : kColunasApresentacao.split(QStringLiteral(", ")))
        apresentacao << QStringLiteral("E.") + c;
    return QStringLiteral(
               "SELECT P.CODPROD, P.CODPRODPAI, P.DESCRICAO, P.REFFABRICANTE, P.CODGRUPO, "
               "P.CODSUBGRUPO, P.CODFABRIC AS CODFABRICANTE, P.ESTMINIMO AS ESTOQUEMINIMO, P.ATIVO, "
               "PAI.ATIVO AS PAIATIVO, P.PRECO AS PRECOPOR, P.PRECO2 AS PRECOCHEIO, ") +
           apresentacao.join(QStringLiteral(", ")) + QStringLiteral(", ") + colunasSku(QStringLiteral("E.")) +
           QStringLiteral(
               ", E.STATUSINTEGRACAO, E.ATIVOECOM, IIF(E.CODPROD IS NULL, 'N', 'S') AS TEMDADOSECOMMERCE "
               "FROM PRODUTO P LEFT JOIN ECOM_PRODUTO E ON E.CODPROD = P.CODPROD "
               "LEFT JOIN PRODUTO PAI ON PAI.CODPROD = P.CODPRODPAI WHERE ") +
           condicao;
}

void leSku(const db::Linha &l, TInformacaoSKU &s)
{
    s.CodProdPai = l.texto(u"CODPRODPAI").trimmed();
    s.TemPai = !s.CodProdPai.isEmpty();
    s.CodProd = l.texto(u"CODPROD").trimmed();
    s.RefFabricante = l.texto(u"REFFABRICANTE");
    s.PrecoPor = l.decimal(u"PRECOPOR");
    for (int i = 0; i < TInformacaoSKU::QuantidadeCaracteristicas; ++i)
        s.caracteristica(i) = l.texto(TInformacaoSKU::colunaCaracteristica(i));
    s.Ativo = l.texto(u"ATIVO") == u"S";
    s.TemDadosECommerce = l.texto(u"TEMDADOSECOMMERCE") == u"S";
}

// A blank stored type reads as "not set"; anything else must be one of the known numbers.
int numeroTipo(const QString &texto, const char *mensagem)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw shell::ErroNegocio(QString::fromUtf8(mensagem) + t);
    return n;
}

// Every failure of `corpo` as ErroNegocio prefixo + its own message.
template <typename F> void comPrefixo(const QString &prefixo, F &&corpo)
{
    try {
        corpo();
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(prefixo + e.texto());
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(prefixo + e.mensagem());
    }
}

// The PRODUTO columns a new SKU copies from its parent as they stand.
const QString kColunasCopiadas = QStringLiteral(
    "DESCRICAO, DESCRICAO2, DESCRICAO3, CODGRUPO, CODSUBGRUPO, TIPOPROD, CODFABRIC, PRINCIPALFORNEC, "
    "UNIDADEENT, UNIDADESAIDA, LUCRO, PRECO, PRECO2, PRODBLOQUEADO, ALIQISS, CODCLASFIS, CODGENEROITEM, "
    "ALIQIPI, VALORIPI, ITEMPORTARIA790, ITEMPORTARIAFORAUF, SUBSTRIB, ALIQICMSREG00, ALIQICMSREG01, "
    "ALIQICMSREG02, ALIQICMSREG03, BASEICMSREG00, BASEICMSREG01, BASEICMSREG02, BASEICMSREG03, CODTRIBUT00, "
    "CODTRIBUT01, CODTRIBUT02, CODTRIBUT03, ALIQICMSPDV, MENSAGEM00, MENSAGEM01, MENSAGEM02, MENSAGEM03, "
    "SEGMENTOICMDIVERSOS, ALIQICMSDIVERSOS2, BASEICMSDIVERSOS2, CODTRIBUTDIVERSOS2, MENSAGEMDIVERSOS2, "
    "SUBSTRIBSAIDA, PERCBASESUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA, CODSEGMENTOSUBTRIBSAIDA, "
    "PERCICMMARGEMLUCRO, "
    "ALIQINTERNAICMLUCRO, SEGMENTOICMLUCRO, CFOPDENTROUF, CFOPFORAUF, ALIQICMSDIVERSOS, BASEICMSDIVERSOS, "
    "CODTRIBUTDIVERSOS, MENSAGEMDIVERSOS, TIPODIVERSOS, SUBSTRIBSAIDAR1, SUBSTRIBSAIDAR2, SUBSTRIBSAIDAR3, "
    "SUBSTRIBSAIDAR4, PERCBASESUBSTRIBSAIDAR1, PERCBASESUBSTRIBSAIDAR2, PERCBASESUBSTRIBSAIDAR3, "
    "PERCBASESUBSTRIBSAIDAR4, PERCICMSSUBSTRIBSAIDAR1, PERCICMSSUBSTRIBSAIDAR2, PERCICMSSUBSTRIBSAIDAR3, "
    "PERCICMSSUBSTRIBSAIDAR4");

} // namespace

void TDmProdutoECommerce::PCarregaProduto(const QString &codProd, TProdutoECom &produto)
{
    const db::Resultado r = conexao().consultar(selecaoProduto(QStringLiteral("P.CODPROD = :PCODPROD")),
                                                {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Não foi encontrado nenhum produto com o código \"%1\"").arg(codProd));
    const db::Linha &l = r.primeira();
    TProdutoEComReferencia &ref = produto.Referencia;
    ref.CodProd = l.texto(u"CODPROD").trimmed();
    ref.RefFabricante = l.texto(u"REFFABRICANTE");
    ref.Descricao = l.texto(u"DESCRICAO");
    ref.CodGrupo = l.texto(u"CODGRUPO");
    ref.CodSubGrupo = l.texto(u"CODSUBGRUPO");
    ref.CodFabricante = l.texto(u"CODFABRICANTE");
    ref.PrecoPor = l.decimal(u"PRECOPOR");
    ref.PrecoCheio = l.decimal(u"PRECOCHEIO");
    ref.Ativo = l.texto(u"ATIVO") == u"S";
    ref.AtivoECom = l.texto(u"ATIVOECOM") == u"S";

    produto.TituloProd = l.texto(u"TITULOPROD");
    produto.Modelo = l.texto(u"MODELO");
    produto.PesoProd = l.decimal(u"PESOPROD");
    produto.PesoEmbalagemProd = l.decimal(u"PESOEMBALAGEMPROD");
    produto.AlturaProd = l.decimal(u"ALTURAPROD");
    produto.AlturaEmbalagemProd = l.decimal(u"ALTURAEMBALAGEMPROD");
    produto.LarguraProd = l.decimal(u"LARGURAPROD");
    produto.LarguraEmbalagemProd = l.decimal(u"LARGURAEMBALAGEMPROD");
    produto.ProfundidadeProd = l.decimal(u"PROFUNDIDADEPROD");
    produto.ProfundidadeEmbalagemProd = l.decimal(u"PROFUNDIDADEEMBALAGEMPROD");
    produto.Voltagem = int(l.inteiro(u"VOLTAGEM"));
    produto.DiasEntregaProd = int(l.inteiro(u"DIASENTREGAPROD"));
    produto.QtdeMaxPorVenda = int(l.inteiro(u"QTDEMAXPORVENDA"));
    produto.TipoProdWeb =
        FTipoProdutoWeb(numeroTipo(l.texto(u"TIPOPRODWEB"), "Tipo de produto web desconhecido: "));
    produto.Presente =
        FTipoProdutoPresente(numeroTipo(l.texto(u"PRESENTE"), "Tipo de produto presente desconhecido: "));
    produto.DescricaoECom = l.texto(u"DESCRICAOECOM");
    produto.CaracteECom = l.texto(u"CARACTEECOM");
    produto.URLVideo = l.texto(u"URLVIDEO");
    produto.Garantia = l.texto(u"GARANTIA");
    produto.StatusIntegracaoUm = l.texto(u"STATUSINTEGRACAO") == u"1";
    produto.TemDadosECommerce = l.texto(u"TEMDADOSECOMMERCE") == u"S";
    produto.SKU = TInformacaoSKU();
    leSku(l, produto.SKU);
    if (!produto.TemDadosECommerce) {
        produto.TituloProd = ref.Descricao;
        produto.TipoProdWeb = TipoProdutoWeb::Produto;
        produto.Presente = TipoPresente::Nao;
    }
}

void TDmProdutoECommerce::PCarregaSKUs(const QString &codProd, TListaInformacaoSKU &lista)
{
    lista.PLimpa();
    const db::Resultado r = conexao().consultar(selecaoProduto(QStringLiteral("P.CODPROD = :PCODPROD")),
                                                {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Não foi encontrado nenhum produto com o código \"%1\"").arg(codProd));
    TInformacaoSKU raiz;
    leSku(r.primeira(), raiz);
    lista.PAdiciona(std::move(raiz));
    // Depth first; a code met again means the parents form a cycle.
    const std::function<void(const QString &)> carregaFilhos = [&](const QString &pai) {
        std::vector<TInformacaoSKU> filhos;
        for (const db::Linha &l : conexao().consultar(
                 selecaoProduto(QStringLiteral("P.CODPRODPAI = :PCODPRODPAI ORDER BY P.CODPROD")),
                 {{QStringLiteral("PCODPRODPAI"), pai}})) {
            TInformacaoSKU s;
            leSku(l, s);
            if (lista.FIndiceSKU(s.CodProd) >= 0)
                throw shell::ErroNegocio(
                    QStringLiteral("Detectado loop na hierarquia pai-filho do produto %1. Favor "
                                   "entrar em contato com o suporte técnico.")
                        .arg(s.CodProd));
            filhos.push_back(std::move(s));
        }
        for (TInformacaoSKU &s : filhos) {
            const QString codigo = s.CodProd;
            lista.PAdiciona(std::move(s));
            carregaFilhos(codigo);
        }
    };
    carregaFilhos(lista.FSKU(0).CodProd);
}

void TDmProdutoECommerce::PGravaProduto(const TProdutoECom &produto)
{
    PGravaDadosProduto(produto);
    PGravaDadosECom(produto);
}

void TDmProdutoECommerce::PGravaDadosProduto(const TProdutoECom &produto)
{
    const TProdutoEComReferencia &r = produto.Referencia;
    conexao().executar(
        QStringLiteral(
            "UPDATE PRODUTO SET REFFABRICANTE = :PREFFABRICANTE, CODGRUPO = :PCODGRUPO, CODSUBGRUPO = "
            ":PCODSUBGRUPO, CODFABRIC = :PCODFABRICANTE, ATIVO = :PATIVO, PRECO = :PPRECOPOR, PRECO2 = "
            ":PPRECOCHEIO, FLAG_REPLICACAO_ECOM = '*' WHERE CODPROD = :PCODPROD"),
        {{QStringLiteral("PREFFABRICANTE"), r.RefFabricante},
         {QStringLiteral("PCODGRUPO"), r.CodGrupo},
         {QStringLiteral("PCODSUBGRUPO"), r.CodSubGrupo},
         {QStringLiteral("PCODFABRICANTE"), r.CodFabricante},
         {QStringLiteral("PATIVO"), sim(r.Ativo)},
         {QStringLiteral("PPRECOPOR"), r.PrecoPor},
         {QStringLiteral("PPRECOCHEIO"), r.PrecoCheio},
         {QStringLiteral("PCODPROD"), r.CodProd}});
}

void TDmProdutoECommerce::PGravaDadosECom(const TProdutoECom &produto)
{
    const QString atualiza = QStringLiteral(
        "UPDATE ECOM_PRODUTO SET TITULOPROD = :PTITULOPROD, MODELO = :PMODELO, PESOPROD = "
        ":PPESOPROD, PESOEMBALAGEMPROD = :PPESOEMBALAGEMPROD, ALTURAPROD = :PALTURAPROD, "
        "ALTURAEMBALAGEMPROD = :PALTURAEMBALAGEMPROD, LARGURAPROD = :PLARGURAPROD, "
        "LARGURAEMBALAGEMPROD = :PLARGURAEMBALAGEMPROD, PROFUNDIDADEPROD = :PPROFUNDIDADEPROD, "
        "PROFUNDIDADEEMBALAGEMPROD = :PPROFUNDIDADEEMBALAGEMPROD, VOLTAGEM = :PVOLTAGEM, "
        "DIASENTREGAPROD = :PDIASENTREGAPROD, QTDEMAXPORVENDA = :PQTDEMAXPORVENDA, TIPOPRODWEB "
        "= :PTIPOPRODWEB, PRESENTE = :PPRESENTE, DESCRICAOECOM = :PDESCRICAOECOM, CARACTEECOM "
        "= :PCARACTEECOM, URLVIDEO = :PURLVIDEO, GARANTIA = :PGARANTIA, STATUSINTEGRACAO = "
        ":PSTATUSINTEGRACAO, ATIVOECOM = :PATIVOECOM WHERE CODPROD = :PCODPROD");
    const QString insere =
        QStringLiteral("INSERT INTO ECOM_PRODUTO (CODPROD, ") + kColunasApresentacao +
        QStringLiteral(", STATUSINTEGRACAO, ATIVOECOM) VALUES (:PCODPROD, :PTITULOPROD, :PMODELO, "
                       ":PPESOPROD, :PPESOEMBALAGEMPROD, :PALTURAPROD, :PALTURAEMBALAGEMPROD, "
                       ":PLARGURAPROD, :PLARGURAEMBALAGEMPROD, :PPROFUNDIDADEPROD, "
                       ":PPROFUNDIDADEEMBALAGEMPROD, :PVOLTAGEM, :PDIASENTREGAPROD, :PQTDEMAXPORVENDA, "
                       ":PTIPOPRODWEB, :PPRESENTE, :PDESCRICAOECOM, :PCARACTEECOM, :PURLVIDEO, :PGARANTIA, "
                       ":PSTATUSINTEGRACAO, :PATIVOECOM)");
    const auto executa = [&](const QString &sql) {
        return conexao().executar(
            sql, {{QStringLiteral("PCODPROD"), produto.Referencia.CodProd},
                  {QStringLiteral("PTITULOPROD"), produto.TituloProd},
                  {QStringLiteral("PMODELO"), produto.Modelo},
                  {QStringLiteral("PPESOPROD"), produto.PesoProd},
                  {QStringLiteral("PPESOEMBALAGEMPROD"), produto.PesoEmbalagemProd},
                  {QStringLiteral("PALTURAPROD"), produto.AlturaProd},
                  {QStringLiteral("PALTURAEMBALAGEMPROD"), produto.AlturaEmbalagemProd},
                  {QStringLiteral("PLARGURAPROD"), produto.LarguraProd},
                  {QStringLiteral("PLARGURAEMBALAGEMPROD"), produto.LarguraEmbalagemProd},
                  {QStringLiteral("PPROFUNDIDADEPROD"), produto.ProfundidadeProd},
                  {QStringLiteral("PPROFUNDIDADEEMBALAGEMPROD"), produto.ProfundidadeEmbalagemProd},
                  {QStringLiteral("PVOLTAGEM"), std::int64_t(produto.Voltagem)},
                  {QStringLiteral("PDIASENTREGAPROD"), std::int64_t(produto.DiasEntregaProd)},
                  {QStringLiteral("PQTDEMAXPORVENDA"), std::int64_t(produto.QtdeMaxPorVenda)},
                  {QStringLiteral("PTIPOPRODWEB"), QString::number(int(produto.TipoProdWeb))},
                  {QStringLiteral("PPRESENTE"), QString::number(int(produto.Presente))},
                  {QStringLiteral("PDESCRICAOECOM"), produto.DescricaoECom},
                  {QStringLiteral("PCARACTEECOM"), produto.CaracteECom},
                  {QStringLiteral("PURLVIDEO"), produto.URLVideo},
                  {QStringLiteral("PGARANTIA"), produto.Garantia},
                  {QStringLiteral("PSTATUSINTEGRACAO"),
                   produto.StatusIntegracaoUm ? QStringLiteral("1") : QStringLiteral("2")},
                  {QStringLiteral("PATIVOECOM"), sim(produto.Referencia.AtivoECom)}});
    };
    // What another workstation did since the loading (removed the row, or made it first) turns
    // the statement into the other one instead of losing the save or failing on the key.
    if (produto.TemDadosECommerce) {
        if (executa(atualiza) == 0)
            executa(insere);
        return;
    }
    try {
        executa(insere);
    } catch (const db::ErroChaveDuplicada &) {
        executa(atualiza);
    }
}

QString TDmProdutoECommerce::PGeraCodigoProduto(const QString &codEmpresa)
{
    int esquema = FEsquemaCodigo(conexao());
    // Codes the user types on the product form: a SKU takes the highest code plus one.
    if (esquema == CodigoDigitado)
        esquema = CodigoGeral;
    if (esquema == CodigoInvalido)
        throw shell::ErroNegocio(FMensagemEsquemaInvalido());
    return FProximoCodigoProduto(conexao(), esquema, codEmpresa);
}

void TDmProdutoECommerce::PIncluiSKU(TInformacaoSKU &sku, const QString &codEmpresa)
{
    db::Conexao &c = conexao();
    const QString pai = sku.CodProdPai.trimmed();
    const QString insereProduto =
        QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, ATIVO, REFERENCIA, REFFABRICANTE, DT_CADASTRO, CODPRODPAI, "
            "FLAG_REPLICACAO_ECOM, ") +
        kColunasCopiadas +
        QStringLiteral(
            ") SELECT CAST(:PCODPROD AS VARCHAR(6)), CAST(:PATIVO AS VARCHAR(1)), CAST(:PCODPROD AS "
            "VARCHAR(20)), CAST(:PREFERENCIA AS VARCHAR(20)), CURRENT_DATE, CODPROD, '*', ") +
        kColunasCopiadas + QStringLiteral(" FROM PRODUTO WHERE CODPROD = :PCODPRODPAI");
    sku.CodProd = shell::insereComCodigoNovo(
        [&] { return PGeraCodigoProduto(codEmpresa); },
        [&](const QString &codigo) {
            const int n = c.executar(insereProduto, {{QStringLiteral("PCODPROD"), codigo},
                                                     {QStringLiteral("PATIVO"), sim(sku.Ativo)},
                                                     {QStringLiteral("PREFERENCIA"), sku.RefFabricante},
                                                     {QStringLiteral("PCODPRODPAI"), pai}});
            if (n == 0)
                throw shell::ErroNegocio(QStringLiteral("Não foi encontrado nenhum produto com o "
                                                        "código \"%1\"")
                                             .arg(pai));
        });
    c.executar(QStringLiteral("INSERT INTO ECOM_PRODUTO (CODPROD, ") + kColunasApresentacao +
                   QStringLiteral(", STATUSINTEGRACAO) SELECT CAST(:PCODPROD AS VARCHAR(6)), ") +
                   kColunasApresentacao +
                   QStringLiteral(", STATUSINTEGRACAO FROM ECOM_PRODUTO WHERE CODPROD = :PCODPRODPAI"),
               {{QStringLiteral("PCODPROD"), sku.CodProd}, {QStringLiteral("PCODPRODPAI"), pai}});
}

void TDmProdutoECommerce::PGravaSKUs(TListaInformacaoSKU &lista, const QString &codEmpresa)
{
    db::Conexao &c = conexao();
    shell::exigeTransacao(c, QStringLiteral("PGravaSKUs"));
    for (int i = 0; i < lista.FQuantidade(); ++i) {
        TInformacaoSKU &s = lista.FSKU(i);
        if (s.novo())
            PIncluiSKU(s, codEmpresa);
        // The product first: a SKU removed meanwhile stops the save with its code.
        const int n = c.executar(
            QStringLiteral("UPDATE PRODUTO SET REFFABRICANTE = :PREFERENCIA, PRECO = :PPRECO, ATIVO = "
                           ":PATIVO, FLAG_REPLICACAO_ECOM = '*' WHERE CODPROD = :PCODPROD"),
            {{QStringLiteral("PREFERENCIA"), s.RefFabricante.trimmed()},
             {QStringLiteral("PPRECO"), s.PrecoPor},
             {QStringLiteral("PATIVO"), sim(s.Ativo)},
             {QStringLiteral("PCODPROD"), s.CodProd}});
        if (n == 0)
            throw shell::ErroNegocio(
                QStringLiteral("Não foi encontrado nenhum produto com o código \"%1\"").arg(s.CodProd));
        QStringList atribuicoes;
        for (int k = 0; k < TInformacaoSKU::QuantidadeCaracteristicas; ++k)
            atribuicoes << TInformacaoSKU::colunaCaracteristica(k) + QStringLiteral(" = :P") +
                               QString::number(k);
        db::Comando atualiza =
            c.preparar(QStringLiteral("UPDATE ECOM_PRODUTO SET ") + atribuicoes.join(QStringLiteral(", ")) +
                       QStringLiteral(", STATUSINTEGRACAO = '2' WHERE CODPROD = :PCODPROD"));
        for (int k = 0; k < TInformacaoSKU::QuantidadeCaracteristicas; ++k)
            atualiza.bind(QStringLiteral("P%1").arg(k), s.caracteristica(k).trimmed());
        atualiza.bind(u"PCODPROD", s.CodProd);
        atualiza.executar();
        if (atualiza.linhasAfetadas() == 0) {
            // A product of the tree without a shop row yet: its characteristics get one.
            db::Comando insere =
                c.preparar(QStringLiteral("INSERT INTO ECOM_PRODUTO (CODPROD, ") + colunasSku(QString()) +
                           QStringLiteral(", STATUSINTEGRACAO) VALUES (:PCODPROD, :P0, :P1, :P2, "
                                          ":P3, :P4, :P5, :P6, :P7, :P8, :P9, '2')"));
            for (int k = 0; k < TInformacaoSKU::QuantidadeCaracteristicas; ++k)
                insere.bind(QStringLiteral("P%1").arg(k), s.caracteristica(k).trimmed());
            insere.bind(u"PCODPROD", s.CodProd);
            insere.executar();
        }
    }
}

void TDmProdutoECommerce::PReplicaFilhos(const TProdutoECom &produto)
{
    const QString cod = produto.Referencia.CodProd;
    if (!produto.SKU.CodProdPai.trimmed().isEmpty())
        conexao().executar(QStringLiteral("EXECUTE PROCEDURE PECOM_REPLICA_FILHO_PAI(:PCODPROD)"),
                           {{QStringLiteral("PCODPROD"), cod}});
    else
        conexao().executar(
            QStringLiteral("UPDATE PRODUTO SET FLAG_REPLICACAO_ECOM = '' WHERE CODPROD = :PCODPROD"),
            {{QStringLiteral("PCODPROD"), cod}});
}

void TDmProdutoECommerce::PDesativaProduto(const QString &codProd)
{
    comPrefixo(QStringLiteral("Erro ao desativar o produto %1\r").arg(codProd), [&] {
        conexao().executar(QStringLiteral("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), codProd}});
    });
}

void TDmProdutoECommerce::PDesativaProdutoECom(const QString &codProd)
{
    comPrefixo(QStringLiteral("Erro ao desativar o produto %1\r").arg(codProd), [&] {
        conexao().executar(
            QStringLiteral("UPDATE ECOM_PRODUTO SET ATIVOECOM = 'N' WHERE CODPROD = :PCODPROD"),
            {{QStringLiteral("PCODPROD"), codProd}});
    });
}

void TDmProdutoECommerce::PExcluiProdutoECom(const QString &codProd)
{
    comPrefixo(QStringLiteral("Erro ao excluir os dados de E-Commerce %1\r").arg(codProd), [&] {
        if (!FTemFilhos(codProd))
            conexao().executar(QStringLiteral("DELETE FROM ECOM_PRODUTO WHERE CODPROD = :PCODPROD"),
                               {{QStringLiteral("PCODPROD"), codProd}});
        PDesativaProduto(codProd);
    });
}

void TDmProdutoECommerce::PMarcaExclusaoRemota(const QString &codProd)
{
    comPrefixo(
        QStringLiteral("Erro ao marcar o produto %1 para exclusão no sistema de E-Commerce:\r").arg(codProd),
        [&] {
            PDesativaProduto(codProd);
            conexao().executar(QStringLiteral("UPDATE ECOM_SINCRONIZACAO SET EXCLUSAO_REMOTA = 'S' WHERE "
                                              "TABELA = 'PRODUTO' AND CHAVE = :PCODPROD"),
                               {{QStringLiteral("PCODPROD"), codProd}});
        });
}

bool TDmProdutoECommerce::FTemFilhos(const QString &codProd)
{
    return conexao()
               .consultar(
                   QStringLiteral("SELECT COUNT(CODPROD) AS QTE FROM PRODUTO WHERE CODPRODPAI = :PCODPROD"),
                   {{QStringLiteral("PCODPROD"), codProd}})
               .primeira()
               .inteiro(u"QTE") != 0;
}

bool TDmProdutoECommerce::FProdutoAtivo(const QString &codProd)
{
    const db::Resultado r =
        conexao().consultar(QStringLiteral("SELECT ATIVO FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                            {{QStringLiteral("PCODPROD"), codProd}});
    return !r.vazio() && r.primeira().texto(u"ATIVO") == u"S";
}

QString TDmProdutoECommerce::FCodProdPorRefFabricante(const QString &refFabricante)
{
    const db::Resultado r = conexao().consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFFABRICANTE = :PREFFABRICANTE ORDER BY CODPROD"),
        {{QStringLiteral("PREFFABRICANTE"), refFabricante}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODPROD").trimmed();
}

QString TDmProdutoECommerce::FAvisoDesativacao(const QString &codProd, bool novoAtivo)
{
    if (!FTemFilhos(codProd) || novoAtivo == FProdutoAtivo(codProd))
        return {};
    if (novoAtivo)
        return QStringLiteral(
            "Você está reativando um produto com filhos. Lembre-se de que se seus filhos terão "
            "que ser reativados manualmente.");
    return QStringLiteral(
        "Você está desativando um produto com filhos. Todos os filhos do mesmo também serão "
        "desativados. Lembre-se, no entanto, de que se este produto for reativado, seus filhos "
        "terão que ser reativados manualmente.");
}

void TDmProdutoECommerce::PPesquisaProdutos(const QString &filtro, std::vector<ProdutoListadoECom> &listagem)
{
    // POSITION: the typed text as it stands (case included), no wildcard of its own.
    for (const db::Linha &l : conexao().consultar(
             QStringLiteral(
                 "SELECT P.CODPROD, P.CODPRODPAI, P.DESCRICAO, P.REFFABRICANTE, P.CODGRUPO, P.CODSUBGRUPO, "
                 "P.CODFABRIC, P.PRECO AS PRECOPOR, P.PRECO2 AS PRECOCHEIO, E.TITULOPROD, E.MODELO, "
                 "IIF(P.CODPRODPAI IS NOT NULL AND P.CODPRODPAI <> '', P.CODPRODPAI || P.CODPROD, "
                 "P.CODPROD) AS IDENTIFICACAO FROM PRODUTO P JOIN ECOM_PRODUTO E ON E.CODPROD = "
                 "P.CODPROD WHERE POSITION(:PFILTRO IN P.DESCRICAO) > 0 OR POSITION(:PFILTRO IN "
                 "E.TITULOPROD) > 0 ORDER BY 12"),
             {{QStringLiteral("PFILTRO"), filtro}})) {
        ProdutoListadoECom p;
        p.CodProd = l.texto(u"CODPROD").trimmed();
        p.CodProdPai = l.texto(u"CODPRODPAI").trimmed();
        p.Descricao = l.texto(u"DESCRICAO");
        p.RefFabricante = l.texto(u"REFFABRICANTE");
        p.CodGrupo = l.texto(u"CODGRUPO");
        p.CodSubGrupo = l.texto(u"CODSUBGRUPO");
        p.CodFabric = l.texto(u"CODFABRIC");
        p.PrecoPor = l.decimal(u"PRECOPOR");
        p.PrecoCheio = l.decimal(u"PRECOCHEIO");
        p.TituloProd = l.texto(u"TITULOPROD");
        p.Modelo = l.texto(u"MODELO");
        listagem.push_back(std::move(p));
    }
}

QStringList FDescendentes(const TListaInformacaoSKU &lista, const QString &codProd)
{
    QSet<QString> arvore{codProd.trimmed()};
    QStringList r;
    // Until nothing is added: a child listed before its parent is still found.
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (int i = 0; i < lista.FQuantidade(); ++i) {
            const TInformacaoSKU &s = lista.FSKU(i);
            const QString cod = s.CodProd.trimmed();
            if (cod.isEmpty() || s.novo() || arvore.contains(cod) || !arvore.contains(s.CodProdPai.trimmed()))
                continue;
            arvore.insert(cod);
            r << cod;
            mudou = true;
        }
    }
    return r;
}

namespace {

// What a save writes back into the lists (new codes, stored flags), put back when it fails so
// that the caller's retry of the rolled-back save starts from what was typed.
class EstadoListas
{
public:
    EstadoListas(TListaEComDadoCaracteGrupo &caracteristicas, TListaInformacaoSKU *skus)
        : m_caracteristicas(caracteristicas), m_skus(skus)
    {
        for (int i = 0; i < caracteristicas.FQuantidade(); ++i)
            m_dados.push_back(
                {caracteristicas.FDado(i).CodDadoCaracteGrupo, caracteristicas.FDado(i).TemDados});
        for (int i = 0; skus && i < skus->FQuantidade(); ++i)
            m_codigos.push_back({skus->FSKU(i).CodProd, skus->FSKU(i).TemDadosECommerce});
    }
    void restaura()
    {
        for (int i = 0; i < m_caracteristicas.FQuantidade() && i < int(m_dados.size()); ++i) {
            m_caracteristicas.FDado(i).CodDadoCaracteGrupo = m_dados[std::size_t(i)].first;
            m_caracteristicas.FDado(i).TemDados = m_dados[std::size_t(i)].second;
        }
        for (int i = 0; m_skus && i < m_skus->FQuantidade() && i < int(m_codigos.size()); ++i) {
            m_skus->FSKU(i).CodProd = m_codigos[std::size_t(i)].first;
            m_skus->FSKU(i).TemDadosECommerce = m_codigos[std::size_t(i)].second;
        }
    }

private:
    TListaEComDadoCaracteGrupo &m_caracteristicas;
    TListaInformacaoSKU *m_skus;
    std::vector<std::pair<QString, bool>> m_dados, m_codigos;
};

ResultadoGravacaoECom gravaDadosECommerce(db::Conexao &conexao, const QString &codEmpresa,
                                          TProdutoECom &produto, TListaEComDadoCaracteGrupo &caracteristicas,
                                          TListaInformacaoSKU *skus)
{
    TDmProdutoECommerce dados(conexao);
    TDmEComCaracteGrupo caracteres(conexao);
    const QString codProd = produto.Referencia.CodProd;
    ResultadoGravacaoECom r;
    dados.PGravaProduto(produto);
    if (caracteristicas.FQuantidade() > 0)
        caracteres.PGravaDadosCaracteristicas(caracteristicas);
    if (skus) {
        if (TInformacaoSKU *proprio = skus->FLocalizaSKU(codProd))
            proprio->TemDadosECommerce = true;
        std::vector<bool> tinhaDados;
        for (int i = 0; i < skus->FQuantidade(); ++i)
            tinhaDados.push_back(skus->FSKU(i).TemDadosECommerce);
        dados.PGravaSKUs(*skus, codEmpresa);
        r.quantidadeSkus = skus->FQuantidade();
        for (int i = 0; i < skus->FQuantidade(); ++i) {
            const TInformacaoSKU &s = skus->FSKU(i);
            (tinhaDados[std::size_t(i)] ? r.atualizados : r.incluidos)
                << QStringLiteral("%1 (%2)").arg(s.CodProd, s.RefFabricante.trimmed());
        }
        // Only the product's own subtree leaves the shop with it, never its parent's other branches.
        if (!produto.Referencia.AtivoECom && dados.FTemFilhos(codProd)) {
            dados.PDesativaProdutoECom(codProd);
            for (const QString &c : FDescendentes(*skus, codProd))
                dados.PDesativaProdutoECom(c);
        }
    }
    dados.PReplicaFilhos(produto);
    return r;
}

} // namespace

ResultadoGravacaoECom PGravaDadosECommerce(db::Conexao &conexao, const QString &codEmpresa,
                                           TProdutoECom &produto, TListaEComDadoCaracteGrupo &caracteristicas,
                                           TListaInformacaoSKU *skus)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaDadosECommerce"));
    EstadoListas estado(caracteristicas, skus);
    try {
        return gravaDadosECommerce(conexao, codEmpresa, produto, caracteristicas, skus);
    } catch (...) {
        estado.restaura();
        throw;
    }
}

QString FMensagemGravacao(const QString &codProd, bool alteracao, const ResultadoGravacaoECom &resultado)
{
    const QString verbo = alteracao ? QStringLiteral("atualizados") : QStringLiteral("incluídos");
    if (resultado.quantidadeSkus <= 1)
        return QStringLiteral("Dados de e-commerce do produto %1 %2 com sucesso.").arg(codProd, verbo);
    const auto lista = [](const QStringList &skus, const QString &prefixo) {
        if (skus.isEmpty())
            return QString();
        constexpr int kMaximo = 10;
        QString texto = prefixo + skus.mid(0, kMaximo).join(QStringLiteral(", "));
        if (skus.size() >= kMaximo)
            texto += QStringLiteral(", etc.");
        return texto;
    };
    return QStringLiteral("Dados de e-commerce do produto %1 %2 com sucesso.%3%4")
        .arg(codProd, verbo, lista(resultado.atualizados, QStringLiteral("\rSKU's atualizados: ")),
             lista(resultado.incluidos, QStringLiteral("\rSKU's incluídos: ")));
}

} // namespace produtos
