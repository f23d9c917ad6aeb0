#include "pdv/solicitacoes/SolProdNaoDisp.h"

#include "clients/AcessoCliente.h"
#include "pdv/GradesPdv.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

void TClassSolProdNaoDispDAO::PIniciaTransacao()
{
    Conexao.iniciarTransacao();
}

void TClassSolProdNaoDispDAO::PConfirmaTransacao()
{
    Conexao.confirmarTransacao();
}

void TClassSolProdNaoDispDAO::PDesfazTransacao()
{
    Conexao.desfazerTransacao();
}

TDadosCliente TClassSolProdNaoDispDAO::FCarregaCliente(const QString &codCliente)
{
    const db::Resultado r = clientes::registroCliente(Conexao, codCliente);
    if (r.vazio())
        return {};
    const db::Linha l = r.primeira();
    return {l.texto(u"NOME").trimmed(), l.texto(u"FONE").trimmed(), l.texto(u"CELULAR").trimmed(),
            l.texto(u"EMAIL").trimmed(), l.texto(u"PREFIXCELULAR").trimmed()};
}

TDadosProduto TClassSolProdNaoDispDAO::FCarregaProduto(const QString &codProd)
{
    const auto p = produtos::FLeProduto(Conexao, codProd);
    if (!p)
        return {};
    TDadosProduto d;
    d.CodProd = p->codProd.trimmed();
    d.Descricao = p->descricao.trimmed();
    d.Grade = p->grade;
    d.UnidadeSaida = p->unidadeSaida.trimmed();
    if (const auto venda = produtos::FProdutoVenda(Conexao, QString(), S("N"), codProd))
        d.Preco = venda->decimal(u"PRECO");
    return d;
}

int TClassSolProdNaoDispDAO::FProximoNumero()
{
    return int(Conexao.gerador(S("G_SOL_PROD_IND")));
}

void TClassSolProdNaoDispDAO::PInsereSolicitacao(const TClassSolicitacaoProduto &s)
{
    Conexao.executar(
        S("INSERT INTO SOL_PROD_IND_C (NUM_SOLICITACAO, DATA, CODEMPRESA, CODVENDEDOR, OBSERVACAO, "
          "COD_CLIENTE, NOME_CLIENTE, TEL_CLIENTE, CEL_CLIENTE, EMAIL_CLIENTE, STATUS) VALUES "
          "(:PNUM_SOLICITACAO, :PDATA, :PCODEMPRESA, :PCODVENDEDOR, :POBSERVACAO, :PCOD_CLIENTE, "
          ":PNOME_CLIENTE, :PTEL_CLIENTE, :PCEL_CLIENTE, :PEMAIL_CLIENTE, :PSTATUS)"),
        {{S("PNUM_SOLICITACAO"), s.NumSolicitacao},
         {S("PDATA"), s.Data},
         {S("PCODEMPRESA"), s.CodEmpresa},
         {S("PCODVENDEDOR"), s.CodVendedor},
         {S("POBSERVACAO"), s.Observacao},
         {S("PCOD_CLIENTE"), s.CodCliente},
         {S("PNOME_CLIENTE"), s.NomeCliente},
         {S("PTEL_CLIENTE"), s.TelCliente},
         {S("PCEL_CLIENTE"), s.CelCliente},
         {S("PEMAIL_CLIENTE"), s.EmailCliente},
         {S("PSTATUS"), s.Status}});
}

void TClassSolProdNaoDispDAO::PAlteraSolicitacao(const TClassSolicitacaoProduto &s)
{
    const int linhas = Conexao.executar(
        S("UPDATE SOL_PROD_IND_C SET DATA = :PDATA, CODVENDEDOR = :PCODVENDEDOR, OBSERVACAO = :POBSERVACAO, "
          "COD_CLIENTE = :PCOD_CLIENTE, NOME_CLIENTE = :PNOME_CLIENTE, TEL_CLIENTE = :PTEL_CLIENTE, "
          "CEL_CLIENTE = :PCEL_CLIENTE, EMAIL_CLIENTE = :PEMAIL_CLIENTE, STATUS = :PSTATUS WHERE "
          "NUM_SOLICITACAO = :PNUM_SOLICITACAO AND CODEMPRESA = :PCODEMPRESA"),
        {{S("PNUM_SOLICITACAO"), s.NumSolicitacao},
         {S("PDATA"), s.Data},
         {S("PCODEMPRESA"), s.CodEmpresa},
         {S("PCODVENDEDOR"), s.CodVendedor},
         {S("POBSERVACAO"), s.Observacao},
         {S("PCOD_CLIENTE"), s.CodCliente},
         {S("PNOME_CLIENTE"), s.NomeCliente},
         {S("PTEL_CLIENTE"), s.TelCliente},
         {S("PCEL_CLIENTE"), s.CelCliente},
         {S("PEMAIL_CLIENTE"), s.EmailCliente},
         {S("PSTATUS"), s.Status}});
    if (linhas == 0)
        throw shell::ErroNegocio(kMsgSolicitacaoNaoCadastrada);
}

void TClassSolProdNaoDispDAO::PExcluiSolicitacao(const TChaveSolicitacaoProduto &chave)
{
    Conexao.executar(S("DELETE FROM SOL_PROD_IND_C WHERE SOL_PROD_IND_C.NUM_SOLICITACAO = :PNUM_SOLICITACAO "
                       "AND SOL_PROD_IND_C.CODEMPRESA = :PCODEMPRESA"),
                     {{S("PNUM_SOLICITACAO"), chave.NumSolicitacao}, {S("PCODEMPRESA"), chave.CodEmpresa}});
}

void TClassSolProdNaoDispDAO::PInsereItem(const TClassItensSolicitacao &item)
{
    Conexao.executar(S("INSERT INTO SOL_PROD_IND_I (NUM_SOLICITACAO, CODPROD, DESCRICAO, CODGRADE, QTDE_SOL, "
                       "PRECO_ATUAL) VALUES (:PNUM_SOLICITACAO, :PCODPROD, :PDESCRICAO, :PCODGRADE, "
                       ":PQTDE_SOL, :PPRECO_ATUAL)"),
                     {{S("PNUM_SOLICITACAO"), item.NumSolicitacao},
                      {S("PCODPROD"), item.CodProd},
                      {S("PDESCRICAO"), item.Descricao},
                      {S("PCODGRADE"), item.CodGrade},
                      {S("PQTDE_SOL"), item.QtdeSol},
                      {S("PPRECO_ATUAL"), item.PrecoAtual}});
}

void TClassSolProdNaoDispDAO::PExcluiItens(const TChaveSolicitacaoProduto &chave)
{
    // Items carry no branch: they go only with a header of this branch.
    Conexao.executar(S("DELETE FROM SOL_PROD_IND_I WHERE SOL_PROD_IND_I.NUM_SOLICITACAO = :PNUM_SOLICITACAO "
                       "AND EXISTS (SELECT 1 FROM SOL_PROD_IND_C C WHERE C.NUM_SOLICITACAO = "
                       "SOL_PROD_IND_I.NUM_SOLICITACAO AND C.CODEMPRESA = :PCODEMPRESA)"),
                     {{S("PNUM_SOLICITACAO"), chave.NumSolicitacao}, {S("PCODEMPRESA"), chave.CodEmpresa}});
}

TClassSolicitacaoProduto TClassSolProdNaoDispDAO::FCarregaSolicitacao(const TChaveSolicitacaoProduto &chave)
{
    const db::Resultado r = Conexao.consultar(
        S("SELECT * FROM SOL_PROD_IND_C WHERE SOL_PROD_IND_C.NUM_SOLICITACAO = "
          ":PNUM_SOLICITACAO AND SOL_PROD_IND_C.CODEMPRESA = :PCODEMPRESA"),
        {{S("PNUM_SOLICITACAO"), chave.NumSolicitacao}, {S("PCODEMPRESA"), chave.CodEmpresa}});
    TClassSolicitacaoProduto s;
    if (r.vazio())
        return s;
    const db::Linha l = r.primeira();
    s.NumSolicitacao = int(l.inteiro(u"NUM_SOLICITACAO"));
    s.Data = l.data(u"DATA");
    s.CodEmpresa = l.texto(u"CODEMPRESA").trimmed();
    s.CodVendedor = l.texto(u"CODVENDEDOR").trimmed();
    s.Observacao = l.texto(u"OBSERVACAO").trimmed();
    s.CodCliente = l.texto(u"COD_CLIENTE").trimmed();
    s.NomeCliente = l.texto(u"NOME_CLIENTE").trimmed();
    s.TelCliente = l.texto(u"TEL_CLIENTE").trimmed();
    s.CelCliente = l.texto(u"CEL_CLIENTE").trimmed();
    s.EmailCliente = l.texto(u"EMAIL_CLIENTE").trimmed();
    s.Status = l.texto(u"STATUS").trimmed();
    return s;
}

TColItens TClassSolProdNaoDispDAO::FCarregaItens(const TChaveSolicitacaoProduto &chave)
{
    const db::Resultado r = Conexao.consultar(
        S("SELECT I.* FROM SOL_PROD_IND_I I JOIN SOL_PROD_IND_C C ON C.NUM_SOLICITACAO = I.NUM_SOLICITACAO "
          "WHERE I.NUM_SOLICITACAO = :PNUM_SOLICITACAO AND C.CODEMPRESA = :PCODEMPRESA ORDER BY I.CODPROD, "
          "I.CODGRADE"),
        {{S("PNUM_SOLICITACAO"), chave.NumSolicitacao}, {S("PCODEMPRESA"), chave.CodEmpresa}});
    TColItens itens;
    for (const db::Linha &l : r) {
        TClassItensSolicitacao i;
        i.NumSolicitacao = int(l.inteiro(u"NUM_SOLICITACAO"));
        i.CodProd = l.texto(u"CODPROD").trimmed();
        i.Descricao = l.texto(u"DESCRICAO").trimmed();
        i.CodGrade = l.texto(u"CODGRADE").trimmed();
        i.QtdeSol = l.decimal(u"QTDE_SOL");
        i.PrecoAtual = l.decimal(u"PRECO_ATUAL");
        i.Unidade = FUnidadeSaida(i.CodProd);
        itens.push_back(i);
    }
    return itens;
}

QString TClassSolProdNaoDispDAO::FUnidadeSaida(const QString &codProd)
{
    const auto p = produtos::FLeProduto(Conexao, codProd);
    return p ? p->unidadeSaida.trimmed() : QString();
}

TColVendedores TClassSolProdNaoDispDAO::FCarregaVendedores()
{
    TColVendedores v;
    for (const db::Linha &l : Conexao.consultar(
             S("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME FROM VENDEND ORDER BY VENDEND.CODVENDEDOR")))
        v.push_back({l.texto(u"CODVENDEDOR").trimmed(), l.texto(u"NOME").trimmed()});
    return v;
}

TColGrade TClassSolProdNaoDispDAO::FCarregaGrades(const QString &codProd)
{
    TColGrade grades;
    for (const QString &g : produtos::FGradesDoProduto(Conexao, codProd)) {
        const QString cod = g.trimmed();
        grades.push_back({cod, codProd, FDescricaoGrade(Conexao, codProd, cod)});
    }
    return grades;
}

QString FDescricaoSubGrade(db::Conexao &conexao, const QString &codGrade)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE DESCRICAO FROM SUBGRADE WHERE (CODSUBGRADE = "
          ":PSUB1) "
          "AND (TIPODIVISAO = 1) UNION SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE DESCRICAO FROM "
          "SUBGRADE WHERE (CODSUBGRADE = :PSUB2) AND (TIPODIVISAO = 2)"),
        {{S("PSUB1"), codGrade.left(2)}, {S("PSUB2"), codGrade.mid(2, 2)}});
    if (r.vazio())
        return {};
    QString d1, d2;
    for (const db::Linha &l : r)
        (l.inteiro(u"TIPODIVISAO") == 1 ? d1 : d2) = l.texto(u"DESCRICAO").trimmed();
    return d1 + S(" ") + d2;
}

shell::Recusa FValidaSolicitacao(db::Conexao &conexao, const TClassSolicitacaoProduto &solicitacao,
                                 const TColItens &itens)
{
    if (!solicitacao.Data.isValid())
        return shell::Recusa::de(shell::kMsgDataInvalida, S("MaskData"));
    if (solicitacao.CodCliente.trimmed().isEmpty())
        return shell::Recusa::de(S("Cliente é obrigatório."), S("CodCliente"));
    if (itens.empty())
        return shell::Recusa::de(S("Informe um produto antes de salvar."), S("BtIncItem"));
    TClassSolProdNaoDispDAO dao(conexao);
    if (dao.FCarregaCliente(shell::FZeroEsquerda(solicitacao.CodCliente.trimmed(), 8)).Nome.isEmpty())
        return shell::Recusa::de(kMsgClienteNaoCadastradoSolicitacao, S("CodCliente")).limpando();
    for (const TClassItensSolicitacao &i : itens)
        if (i.CodProd.trimmed().isEmpty() || dao.FCarregaProduto(i.CodProd).CodProd.isEmpty())
            return shell::Recusa::de(kMsgProdutoInvalidoSolicitacao, S("GridItens"));
    return {};
}

SolicitacaoGravada PGravaSolicitacao(db::Conexao &conexao, const shell::Sessao &sessao, bool inclusao,
                                     TClassSolicitacaoProduto solicitacao, const TColItens &itens)
{
    SolicitacaoGravada g;
    solicitacao.CodEmpresa = sessao.CodEmpresaAtual;
    if (const shell::Recusa r = FValidaSolicitacao(conexao, solicitacao, itens))
        throw shell::ErroNegocio(r.texto);
    shell::PExecutaUnidade(conexao, [&] {
        TClassSolProdNaoDispDAO dao(conexao);
        TClassSolicitacaoProduto s = solicitacao;
        if (inclusao) {
            s.NumSolicitacao = dao.FProximoNumero();
            s.Status = S("I");
            dao.PInsereSolicitacao(s);
        } else {
            dao.PAlteraSolicitacao(s);
            dao.PExcluiItens({s.NumSolicitacao, s.CodEmpresa});
        }
        for (TClassItensSolicitacao i : itens) {
            i.NumSolicitacao = s.NumSolicitacao;
            dao.PInsereItem(i);
        }
        g.NumSolicitacao = s.NumSolicitacao;
    });
    return g;
}

void PExcluiSolicitacaoCompleta(db::Conexao &conexao, const TChaveSolicitacaoProduto &chave)
{
    shell::PExecutaUnidade(conexao, [&] {
        TClassSolProdNaoDispDAO dao(conexao);
        dao.PExcluiItens(chave);
        dao.PExcluiSolicitacao(chave);
    });
}

shell::Recusa FConfereItem(const TColItens &itens, const TClassItensSolicitacao &item, int ignorar)
{
    if (item.QtdeSol < Decimal())
        return shell::Recusa::de(S("Quantidade deve ser maior ou igual a 0."), S("QtdSolicitada")).limpando();
    const QString cod = shell::FZeroEsquerda(item.CodProd.trimmed(), 6);
    for (int i = 0; i < int(itens.size()); ++i)
        if (i != ignorar && shell::FZeroEsquerda(itens[std::size_t(i)].CodProd.trimmed(), 6) == cod &&
            itens[std::size_t(i)].CodGrade.trimmed() == item.CodGrade.trimmed())
            return shell::Recusa::de(S("Produto já solicitado."), S("CodProd"));
    return {};
}

std::vector<SolicitacaoPesquisada> FPesquisaSolicitacoes(db::Conexao &conexao, const QString &codEmpresa,
                                                         const FiltroSolicitacoes &filtro)
{
    QString sql =
        S("SELECT SOL_PROD_IND_C.NUM_SOLICITACAO, SOL_PROD_IND_C.COD_CLIENTE, "
          "SOL_PROD_IND_C.NOME_CLIENTE, SOL_PROD_IND_C.TEL_CLIENTE, SOL_PROD_IND_C.EMAIL_CLIENTE FROM "
          "SOL_PROD_IND_C INNER JOIN SOL_PROD_IND_I ON SOL_PROD_IND_I.NUM_SOLICITACAO = "
          "SOL_PROD_IND_C.NUM_SOLICITACAO WHERE SOL_PROD_IND_C.CODEMPRESA = :PCODEMPRESA");
    if (!filtro.codVendedor.isEmpty())
        sql += S(" AND SOL_PROD_IND_C.CODVENDEDOR = :PCODVENDEDOR");
    if (!filtro.codCliente.isEmpty())
        sql += S(" AND SOL_PROD_IND_C.COD_CLIENTE = :PCODCLIENTE");
    if (!filtro.codProd.isEmpty())
        sql += S(" AND SOL_PROD_IND_I.CODPROD = :PCODPROD");
    if (filtro.dataIni.isValid() && filtro.dataFim.isValid())
        sql += S(" AND SOL_PROD_IND_C.DATA BETWEEN :PDTINICIAL AND :PDTFIM");
    sql += S(
        " GROUP BY SOL_PROD_IND_C.NUM_SOLICITACAO, SOL_PROD_IND_C.COD_CLIENTE, SOL_PROD_IND_C.NOME_CLIENTE, "
        "SOL_PROD_IND_C.TEL_CLIENTE, SOL_PROD_IND_C.EMAIL_CLIENTE ORDER BY SOL_PROD_IND_C.NUM_SOLICITACAO");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"PCODEMPRESA", codEmpresa);
    if (!filtro.codVendedor.isEmpty())
        cmd.bind(u"PCODVENDEDOR", filtro.codVendedor);
    if (!filtro.codCliente.isEmpty())
        cmd.bind(u"PCODCLIENTE", filtro.codCliente);
    if (!filtro.codProd.isEmpty())
        cmd.bind(u"PCODPROD", filtro.codProd);
    if (filtro.dataIni.isValid() && filtro.dataFim.isValid())
        cmd.bind(u"PDTINICIAL", filtro.dataIni).bind(u"PDTFIM", filtro.dataFim);
    std::vector<SolicitacaoPesquisada> v;
    for (const db::Linha &l : cmd.executar())
        v.push_back({int(l.inteiro(u"NUM_SOLICITACAO")), l.texto(u"COD_CLIENTE").trimmed(),
                     l.texto(u"NOME_CLIENTE").trimmed(), l.texto(u"TEL_CLIENTE").trimmed(),
                     l.texto(u"EMAIL_CLIENTE").trimmed()});
    return v;
}

} // namespace pdv
