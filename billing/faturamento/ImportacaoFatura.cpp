#include "billing/faturamento/ImportacaoFatura.h"

#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <set>
#include <utility>

namespace faturamento {

namespace {

const QString kGradeDeclaracao = QStringLiteral("0000");

db::Valor textoOuNulo(const QString &t)
{
    return t.trimmed().isEmpty() ? db::Nulo : db::Valor(t.trimmed());
}

db::Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

QString digitos(const QString &t)
{
    return shell::FSomenteNumeros(t.trimmed());
}

// A row of the order's complement recorded once; a workstation that recorded it meanwhile is as good.
QString registraUmaVez(db::Conexao &conexao, const QString &sql, db::ListaParametros parametros)
{
    try {
        shell::PExecutaUnidade(conexao, [&] { conexao.executar(sql, parametros); });
    } catch (const db::ErroChaveDuplicada &) {
    } catch (const std::exception &x) {
        return kMsgProblemaLancarImportacao + QString::fromUtf8(x.what());
    }
    return {};
}

} // namespace

QString PDescricaoFabricante(db::Conexao &conexao, const QString &codFabric)
{
    return shell::nomePorCodigo(conexao, shell::pesquisaFabricantes(), textoOuNulo(codFabric)).trimmed();
}

TInfoImportacaoNFE TInfoImportacaoNFE::CreateNF(const QString &exportador, const QString &codEmpresa,
                                                const QString &tipoPedido, const QString &codPedido)
{
    TInfoImportacaoNFE i;
    i.exportador = exportador;
    i.codEmpresa = codEmpresa;
    i.tipoPedido = tipoPedido;
    i.codPedido = codPedido;
    return i;
}

const TProdutoAdicao *TInfoImportacaoNFE::FProduto(const QString &codProd) const
{
    const auto it = std::find_if(produtos.begin(), produtos.end(),
                                 [&](const TProdutoAdicao &p) { return p.CodProd == codProd; });
    return it == produtos.end() ? nullptr : &*it;
}

void TInfoImportacaoNFE::FAdicionaProduto(const TProdutoAdicao &produto)
{
    const auto it = std::find_if(produtos.begin(), produtos.end(),
                                 [&](const TProdutoAdicao &p) { return p.CodProd == produto.CodProd; });
    if (it != produtos.end())
        *it = produto;
    else
        produtos.push_back(produto);
}

QString PCarregaDeclaracaoPedido(db::Conexao &conexao, TInfoImportacaoNFE &info)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT NRODOCIMP, DTREGDI, DTDESEMBARACO, UFLOCEMB, NOMELOCEMB FROM PEDIDOCCOMPL WHERE "
            "CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND "
            "CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODEMPRESA"), info.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), info.tipoPedido},
         {QStringLiteral("PCODPEDIDO"), info.codPedido},
         {QStringLiteral("PCODCLIENTE"), info.exportador}});
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        // Dates stored without a number are not a declaration yet.
        const QString numero = l.texto(u"NRODOCIMP").trimmed();
        if (numero.isEmpty())
            return {};
        info.nDI = numero;
        info.dDI = l.data(u"DTREGDI");
        info.dDesemb = l.data(u"DTDESEMBARACO");
        info.xLocDesemb = l.texto(u"NOMELOCEMB").trimmed();
        info.UFDesemb = l.texto(u"UFLOCEMB").trimmed();
        return {};
    }
    return registraUmaVez(
        conexao,
        QStringLiteral("INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                       "VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE)"),
        {{QStringLiteral("PCODEMPRESA"), info.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), info.tipoPedido},
         {QStringLiteral("PCODPEDIDO"), info.codPedido},
         {QStringLiteral("PCODCLIENTE"), info.exportador}});
}

QString PCarregaItemDeclaracao(db::Conexao &conexao, TInfoImportacaoNFE &info, const QString &codProd)
{
    TProdutoAdicao p;
    p.CodProd = codProd;
    if (const std::optional<produtos::Produto> produto = produtos::FLeProduto(conexao, codProd))
        p.Descricao = produto->descricao.trimmed();
    if (const std::optional<produtos::ClassificacaoProduto> c =
            produtos::FClassificacaoProduto(conexao, codProd))
        p.cFabricante = c->codFabric;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS FROM PEDIDOICOMPL "
            "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO "
            "AND CODCLIENTE = :PCODCLIENTE AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODEMPRESA"), info.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), info.tipoPedido},
         {QStringLiteral("PCODPEDIDO"), info.codPedido},
         {QStringLiteral("PCODCLIENTE"), info.exportador},
         {QStringLiteral("PCODPROD"), codProd},
         {QStringLiteral("PCODGRADE"), kGradeDeclaracao}});
    QString aviso;
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        // A row recorded before any manufacturer was typed keeps the product's own.
        if (!l.texto(u"CODFABRIC").trimmed().isEmpty())
            p.cFabricante = l.texto(u"CODFABRIC").trimmed();
        p.vBC = l.decimal(u"VLRBCII");
        p.vII = l.decimal(u"VLRII");
        p.vDespAdu = l.decimal(u"VLRDESPADU");
        p.vIOF = l.decimal(u"VLRIOF");
        p.vBCPisCofins = l.decimal(u"VLRBCPISCOFINS");
    } else {
        aviso = registraUmaVez(
            conexao,
            QStringLiteral(
                "INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                "CODGRADE) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE, :PCODPROD, "
                ":PCODGRADE)"),
            {{QStringLiteral("PCODEMPRESA"), info.codEmpresa},
             {QStringLiteral("PTIPOPEDIDO"), info.tipoPedido},
             {QStringLiteral("PCODPEDIDO"), info.codPedido},
             {QStringLiteral("PCODCLIENTE"), info.exportador},
             {QStringLiteral("PCODPROD"), codProd},
             {QStringLiteral("PCODGRADE"), kGradeDeclaracao}});
    }
    p.DescricaoFabricante = PDescricaoFabricante(conexao, p.cFabricante);
    info.FAdicionaProduto(p);
    return aviso;
}

shell::Recusa FValidaDocumentoImportacao(const QString &numero)
{
    const QString n = digitos(numero);
    if (n.isEmpty())
        return shell::Recusa::de(kMsgNumeroImportacaoBranco, QStringLiteral("DocumentoImportacao"));
    if (std::all_of(n.begin(), n.end(), [](QChar c) { return c == u'0'; }))
        return shell::Recusa::de(kMsgNumeroImportacaoZero, QStringLiteral("DocumentoImportacao"));
    return {};
}

shell::Recusa FValidaLocalDesembaraco(const QString &local)
{
    if (local.trimmed().isEmpty())
        return shell::Recusa::de(kMsgLocalDesembaracoBranco, QStringLiteral("LocalDesembaraco"));
    return {};
}

shell::Recusa FValidaUFDesembaraco(const QString &uf)
{
    if (uf.trimmed().isEmpty())
        return shell::Recusa::de(kMsgUFBranco, QStringLiteral("UF"));
    return {};
}

shell::Recusa FConfereFabricante(db::Conexao &conexao, TProdutoAdicao &item)
{
    if (item.cFabricante.trimmed().isEmpty())
        return shell::Recusa::de(kMsgFabricanteBranco, QStringLiteral("CodFabricante"));
    item.cFabricante = shell::FZeroEsquerda(item.cFabricante, 5);
    const std::optional<QString> nome =
        shell::nomeCadastrado(conexao, shell::pesquisaFabricantes(), item.cFabricante);
    if (!nome)
        return shell::Recusa::de(kMsgFabricanteNaoCadastrado, QStringLiteral("CodFabricante"));
    item.DescricaoFabricante = nome->trimmed();
    return {};
}

shell::Recusa FConfereItemDeclaracao(db::Conexao &conexao, TProdutoAdicao &item)
{
    if (shell::Recusa r = FConfereFabricante(conexao, item))
        return r;
    if (!(item.vBC > Decimal(0)))
        return shell::Recusa::de(kMsgBaseImpostoZero, QStringLiteral("BaseImposto"));
    if (!(item.vII > Decimal(0)))
        return shell::Recusa::de(kMsgImpostoZero, QStringLiteral("Imposto"));
    return {};
}

void FGravaDeclaracao(db::Conexao &conexao, const TInfoImportacaoNFE &info)
{
    const auto chave = [&](db::Comando &c) {
        c.bind(u"PCODEMPRESA", info.codEmpresa)
            .bind(u"PTIPOPEDIDO", info.tipoPedido)
            .bind(u"PCODPEDIDO", info.codPedido)
            .bind(u"PCODCLIENTE", info.exportador);
    };
    shell::PExecutaUnidade(
        conexao,
        [&] {
            // The opening recorded the rows; one it could not record is made here.
            db::Comando c = conexao.preparar(QStringLiteral(
                "UPDATE OR INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                "NRODOCIMP, "
                "DTREGDI, DTDESEMBARACO, UFLOCEMB, NOMELOCEMB) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, "
                ":PCODPEDIDO, "
                ":PCODCLIENTE, :PNRODOCIMP, :PDTREGDI, :PDTDESEMBARACO, :PUFLOCEMB, :PNOMELOCEMB) MATCHING "
                "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"));
            chave(c);
            c.bind(u"PNRODOCIMP", textoOuNulo(digitos(info.nDI)))
                .bind(u"PDTREGDI", dataOuNulo(info.dDI))
                .bind(u"PDTDESEMBARACO", dataOuNulo(info.dDesemb))
                .bind(u"PUFLOCEMB", textoOuNulo(info.UFDesemb))
                .bind(u"PNOMELOCEMB", textoOuNulo(info.xLocDesemb));
            c.executar();
            for (const TProdutoAdicao &p : info.produtos) {
                db::Comando i = conexao.preparar(QStringLiteral(
                    "UPDATE OR INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                    "CODPROD, "
                    "CODGRADE, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS) VALUES "
                    "(:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE, :PCODPROD, :PCODGRADE, "
                    ":PCODFABRIC, "
                    ":PVLRBCII, :PVLRDESPADU, :PVLRII, :PVLRIOF, :PVLRBCPISCOFINS) MATCHING (CODEMPRESA, "
                    "TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE)"));
                chave(i);
                i.bind(u"PCODPROD", p.CodProd)
                    .bind(u"PCODGRADE", kGradeDeclaracao)
                    .bind(u"PCODFABRIC", textoOuNulo(p.cFabricante))
                    .bind(u"PVLRBCII", p.vBC)
                    .bind(u"PVLRDESPADU", p.vDespAdu)
                    .bind(u"PVLRII", p.vII)
                    .bind(u"PVLRIOF", p.vIOF)
                    .bind(u"PVLRBCPISCOFINS", p.vBCPisCofins);
                i.executar();
            }
        },
        [](const QString &motivo) { return kMsgProblemaGravarImportacao + motivo; });
}

shell::Recusa FValidaDeclaracaoImportacao(bool emiteNFe, const std::optional<TInfoImportacaoNFE> &info)
{
    if (!emiteNFe || !info)
        return {};
    if (info->FQuantidade() < 1 || digitos(info->nDI).isEmpty())
        return shell::Recusa::de(kMsgDeclaracaoIncompleta, QStringLiteral("btItensImportacao"),
                                 shell::TipoMensagem::Informacao);
    return {};
}

bool FExisteComplNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                     const QString &serie)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 1 AS X FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                   "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                    {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                     {QStringLiteral("PNUMNF"), numNF},
                     {QStringLiteral("PSERIE"), serie}})
                .vazio();
}

bool FExisteComplNFeI(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                      const QString &serie, const QString &codProd)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 1 AS X FROM COMPLNFEI WHERE CODEMPRESA = :PCODEMPRESA AND "
                                   "NUMNF = :PNUMNF AND SERIE = :PSERIE AND CODPROD = :PCODPROD"),
                    {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                     {QStringLiteral("PNUMNF"), numNF},
                     {QStringLiteral("PSERIE"), serie},
                     {QStringLiteral("PCODPROD"), codProd}})
                .vazio();
}

void PGravaItensImportacao(db::Conexao &conexao, const EntradaDeclaracaoNota &entrada)
{
    for (const TProdutoAdicao &p : entrada.info->produtos) {
        db::Comando i = conexao.preparar(
            FExisteComplNFeI(conexao, entrada.codEmpresa, entrada.numNF, entrada.serie, p.CodProd)
                ? QStringLiteral(
                      "UPDATE COMPLNFEI SET CODFABRIC = :PCODFABRIC, VLRBCII = :PVLRBCII, VLRDESPADU = "
                      ":PVLRDESPADU, VLRII = :PVLRII, VLRIOF = :PVLRIOF, VLRBCPISCOFINS = :PVLRBCPISCOFINS "
                      "WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE AND "
                      "CODPROD = :PCODPROD")
                : QStringLiteral(
                      "INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODFABRIC, VLRBCII, "
                      "VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS) VALUES (:PCODEMPRESA, :PNUMNF, :PSERIE, "
                      ":PCODPROD, :PCODFABRIC, :PVLRBCII, :PVLRDESPADU, :PVLRII, :PVLRIOF, "
                      ":PVLRBCPISCOFINS)"));
        i.bind(u"PCODEMPRESA", entrada.codEmpresa)
            .bind(u"PNUMNF", entrada.numNF)
            .bind(u"PSERIE", entrada.serie)
            .bind(u"PCODPROD", p.CodProd)
            .bind(u"PCODFABRIC", textoOuNulo(p.cFabricante))
            .bind(u"PVLRBCII", p.vBC)
            .bind(u"PVLRDESPADU", p.vDespAdu)
            .bind(u"PVLRII", p.vII)
            .bind(u"PVLRIOF", p.vIOF)
            .bind(u"PVLRBCPISCOFINS", p.vBCPisCofins);
        i.executar();
    }
}

void PGravaDeclaracaoImportacao(db::Conexao &conexao, const EntradaDeclaracaoNota &entrada)
{
    if (!entrada.emiteNFe || !entrada.info)
        return;
    shell::exigeTransacao(conexao, QStringLiteral("PGravaDeclaracaoImportacao"));
    const TInfoImportacaoNFE &info = *entrada.info;
    db::Comando c = conexao.preparar(
        FExisteComplNFe(conexao, entrada.codEmpresa, entrada.numNF, entrada.serie)
            ? QStringLiteral(
                  "UPDATE COMPLNFE SET NRODOCIMP = :PNRODOCIMP, DTREGDI = :PDTREGDI, DTDESEMBARACO = "
                  ":PDTDESEMBARACO, UFLOCEMBARQUE = :PUFLOCEMBARQUE, NOMELOCEMBARQUE = :PNOMELOCEMBARQUE "
                  "WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE")
            : QStringLiteral(
                  "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NRODOCIMP, DTREGDI, DTDESEMBARACO, "
                  "UFLOCEMBARQUE, NOMELOCEMBARQUE) VALUES (:PCODEMPRESA, :PNUMNF, :PSERIE, :PNRODOCIMP, "
                  ":PDTREGDI, :PDTDESEMBARACO, :PUFLOCEMBARQUE, :PNOMELOCEMBARQUE)"));
    c.bind(u"PCODEMPRESA", entrada.codEmpresa)
        .bind(u"PNUMNF", entrada.numNF)
        .bind(u"PSERIE", entrada.serie)
        .bind(u"PNRODOCIMP", textoOuNulo(digitos(info.nDI)))
        .bind(u"PDTREGDI", dataOuNulo(info.dDI))
        .bind(u"PDTDESEMBARACO", dataOuNulo(info.dDesemb))
        .bind(u"PUFLOCEMBARQUE", textoOuNulo(info.UFDesemb))
        .bind(u"PNOMELOCEMBARQUE", textoOuNulo(info.xLocDesemb));
    c.executar();
    PGravaItensImportacao(conexao, entrada);
}

Decimal FImpostoImportacaoDaNota(const EntradaDeclaracaoNota &entrada, const std::vector<QString> &codProds)
{
    Decimal ii;
    if (!entrada.emiteNFe || !entrada.info || digitos(entrada.info->nDI).isEmpty())
        return ii;
    for (const QString &codProd : codProds)
        if (const TProdutoAdicao *p = entrada.info->FProduto(codProd))
            ii += p->vII;
    return ii;
}

QString FProdImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                       const QString &codPedido)
{
    std::set<QString> produtosPedido;
    for (const db::Linha &l :
         pedidos::FLeColunas(conexao, pedidos::Tabela::Itens, {codEmpresa, tipoPedido, codPedido},
                             {QStringLiteral("CODPROD")}))
        produtosPedido.insert(l.texto(u"CODPROD"));
    std::set<QString> classes;
    for (const QString &codProd : produtosPedido)
        if (const std::optional<produtos::ClassificacaoProduto> c =
                produtos::FClassificacaoProduto(conexao, codProd))
            if (!c->codClasFis.isEmpty())
                classes.insert(c->codClasFis);
    std::set<std::pair<QString, QString>> pares;
    for (const QString &classe : classes) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT CODCLASFIS, CODNBM FROM CLASFISC WHERE CODCLASFIS = :PCODCLASFIS"),
            {{QStringLiteral("PCODCLASFIS"), classe}});
        for (const db::Linha &l : r)
            pares.emplace(l.texto(u"CODCLASFIS").trimmed(), l.texto(u"CODNBM").trimmed());
    }
    QStringList partes;
    for (const auto &[classe, nbm] : pares)
        partes << classe + QLatin1Char('-') + nbm;
    return partes.isEmpty() ? QString() : QStringLiteral("C.F.: ") + partes.join(QStringLiteral(" / "));
}

} // namespace faturamento
