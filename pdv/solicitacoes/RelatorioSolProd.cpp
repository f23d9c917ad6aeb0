#include "pdv/solicitacoes/RelatorioSolProd.h"

#include "pdv/solicitacoes/SolProdNaoDisp.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool existe(db::Conexao &conexao, const char *sql, const QString &codigo)
{
    return !conexao.consultar(S(sql), {{S("PC"), codigo}}).vazio();
}

QString quantidade(const Decimal &v)
{
    return shell::FFormataNumero(S("#,##0.00"), v).rightJustified(16);
}

QString regua()
{
    return QString(159, u'=');
}

QString textoGrade(db::Conexao &conexao, const db::Linha &l, int largura)
{
    const QString cod = l.texto(u"CODGRADE").trimmed();
    if (cod == u"0000")
        return S("GRADE PADRÃO");
    const QString grade = l.texto(u"GRADE").trimmed();
    if (!grade.isEmpty())
        return largura > 0 ? grade.left(largura) : grade;
    return FDescricaoSubGrade(conexao, cod);
}

} // namespace

shell::Recusa FValidaCriteriosSolProd(db::Conexao &conexao, CriteriosSolProd &c, const QDate &hoje,
                                      int anoBase)
{
    shell::Recusa avisos;
    if (!c.codVendedor.trimmed().isEmpty()) {
        c.codVendedor = shell::FZeroEsquerda(c.codVendedor.trimmed(), 4);
        if (!existe(conexao, "SELECT 1 FROM VENDEND WHERE CODVENDEDOR = :PC", c.codVendedor)) {
            // The seller is only left out: it never stops the report.
            avisos.avisa(kMsgVendedorNaoCadastradoSolicitacao);
            c.codVendedor.clear();
        }
    } else {
        c.codVendedor.clear();
    }
    const auto recusa = [&](const QString &texto, const QString &campo, bool limpa) {
        shell::Recusa r = shell::Recusa::de(texto, campo);
        r.avisos = avisos.avisos;
        r.limpaCampo = limpa;
        return r;
    };
    const auto periodo = [&](const char *qual) {
        const bool ini = qual[0] == 'I';
        const shell::ResultadoPeriodo p =
            shell::validaPeriodo(c.dataIni, c.dataFim, S("Data inicial"),
                                 ini ? S("data final") : S("Data final"), S(qual), false, hoje, anoBase);
        c.dataIni = p.textoIni;
        c.dataFim = p.textoFim;
        shell::Recusa r = p.recusa;
        if (r.recusada()) {
            r.campo = ini ? S("DtInicio") : S("Dtfim");
            r.avisos.insert(r.avisos.begin(), avisos.avisos.begin(), avisos.avisos.end());
            if (r.limpaCampo)
                (ini ? c.dataIni : c.dataFim).clear();
        }
        return r;
    };
    if (shell::FDataEmBranco(c.dataIni))
        c.dataIni = S("01/01/1950");
    if (const shell::Recusa r = periodo("Ini"))
        return r;
    if (shell::FDataEmBranco(c.dataFim))
        c.dataFim = S("01/01/2999");
    if (const shell::Recusa r = periodo("Fim"))
        return r;
    for (int lado = 1; lado <= 2; ++lado) {
        QString &cod = lado == 1 ? c.empresa1 : c.empresa2;
        const QString campo = lado == 1 ? S("CodEmpresa1") : S("CodEmpresa2");
        if (cod.trimmed().isEmpty()) {
            cod.clear();
            continue;
        }
        cod = shell::FZeroEsquerda(cod.trimmed(), 2);
        if (!existe(conexao, "SELECT 1 FROM FILIAIS WHERE CODEMPRESA = :PC", cod)) {
            cod.clear();
            return recusa(S("Filial não cadastrada."), campo, true);
        }
        if (!c.empresa1.isEmpty() && !c.empresa2.trimmed().isEmpty() &&
            shell::FZeroEsquerda(c.empresa2.trimmed(), 2) < c.empresa1) {
            cod.clear();
            return recusa(S("A segunda empresa ou filial não pode ser inferior a primeira."), campo, true);
        }
    }
    if (!c.codProd.trimmed().isEmpty()) {
        c.codProd = shell::FZeroEsquerda(c.codProd.trimmed(), 6);
        if (TClassSolProdNaoDispDAO(conexao).FCarregaProduto(c.codProd).CodProd.isEmpty()) {
            c.codProd.clear();
            return recusa(kMsgProdutoInvalidoSolicitacao, S("CodProd"), true);
        }
    } else {
        c.codProd.clear();
    }
    c.codCli = c.codCli.trimmed();
    return avisos;
}

db::Resultado FConsultaSolProd(db::Conexao &conexao, const CriteriosSolProd &c)
{
    QString sql = S(
        "SELECT SOL_PROD_IND_I.CODPROD, SOL_PROD_IND_I.DESCRICAO, SOL_PROD_IND_I.CODGRADE, "
        "SOL_PROD_IND_C.NUM_SOLICITACAO, SOL_PROD_IND_C.COD_CLIENTE, SOL_PROD_IND_C.NOME_CLIENTE, "
        "SOL_PROD_IND_C.CODVENDEDOR, VENDEND.NOME, SOL_PROD_IND_C.CODEMPRESA, GRADE.DESCRICAO AS GRADE, "
        "SUM(SOL_PROD_IND_I.QTDE_SOL) AS QTDE_SOL, SOL_PROD_IND_C.DATA FROM SOL_PROD_IND_I INNER JOIN "
        "SOL_PROD_IND_C ON SOL_PROD_IND_C.NUM_SOLICITACAO = SOL_PROD_IND_I.NUM_SOLICITACAO LEFT JOIN "
        "PRODGRADE "
        "ON PRODGRADE.CODPROD = SOL_PROD_IND_I.CODPROD AND PRODGRADE.CODGRADE = SOL_PROD_IND_I.CODGRADE LEFT "
        "JOIN GRADE ON GRADE.CODGRADE = SOL_PROD_IND_I.CODGRADE LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = "
        "SOL_PROD_IND_C.CODVENDEDOR WHERE 1=1");
    const QDate ini = shell::FDataDoTexto(c.dataIni), fim = shell::FDataDoTexto(c.dataFim);
    if (!c.codVendedor.isEmpty())
        sql += S(" AND SOL_PROD_IND_C.CODVENDEDOR = :PCODVENDEDOR");
    if (ini.isValid() && fim.isValid())
        sql += S(" AND SOL_PROD_IND_C.DATA BETWEEN :PDTINICIO AND :PDTFIM");
    if (!c.empresa1.isEmpty() && !c.empresa2.isEmpty())
        sql += S(" AND SOL_PROD_IND_C.CODEMPRESA BETWEEN :PCODFILIAL1 AND :PCODFILIAL2");
    if (!c.codProd.isEmpty())
        sql += S(" AND SOL_PROD_IND_I.CODPROD = :PCODPROD");
    if (!c.codCli.isEmpty())
        sql += S(" AND SOL_PROD_IND_C.COD_CLIENTE = :PCODCLI");
    sql += S(" GROUP BY SOL_PROD_IND_I.CODPROD, SOL_PROD_IND_I.DESCRICAO, SOL_PROD_IND_I.CODGRADE, "
             "SOL_PROD_IND_C.NUM_SOLICITACAO, SOL_PROD_IND_C.COD_CLIENTE, SOL_PROD_IND_C.NOME_CLIENTE, "
             "SOL_PROD_IND_C.CODVENDEDOR, VENDEND.NOME, SOL_PROD_IND_C.CODEMPRESA, GRADE.DESCRICAO, "
             "SOL_PROD_IND_C.DATA ORDER BY ");
    // With the client data the rows go by request first, each request's products in the order asked.
    if (c.dadosCliente)
        sql += S("SOL_PROD_IND_C.NUM_SOLICITACAO, ");
    switch (c.ordem) {
    case CriteriosSolProd::DataSolicitacao:
        sql += S("SOL_PROD_IND_C.DATA DESC");
        break;
    case CriteriosSolProd::DescricaoProduto:
        sql += S("SOL_PROD_IND_I.DESCRICAO");
        break;
    case CriteriosSolProd::Produto:
        sql += S("SOL_PROD_IND_I.CODPROD");
        break;
    case CriteriosSolProd::MaisSolicitados:
        sql += S("SUM(SOL_PROD_IND_I.QTDE_SOL) DESC");
        break;
    case CriteriosSolProd::Cliente:
        sql += S("SOL_PROD_IND_C.COD_CLIENTE");
        break;
    }
    db::Comando cmd = conexao.preparar(sql);
    if (!c.codVendedor.isEmpty())
        cmd.bind(u"PCODVENDEDOR", c.codVendedor);
    if (ini.isValid() && fim.isValid())
        cmd.bind(u"PDTINICIO", ini).bind(u"PDTFIM", fim);
    if (!c.empresa1.isEmpty() && !c.empresa2.isEmpty())
        cmd.bind(u"PCODFILIAL1", c.empresa1).bind(u"PCODFILIAL2", c.empresa2);
    if (!c.codProd.isEmpty())
        cmd.bind(u"PCODPROD", c.codProd);
    if (!c.codCli.isEmpty())
        cmd.bind(u"PCODCLI", c.codCli);
    return cmd.executar();
}

void PPreparaSolProd(impressao::TPrintFast &pf, const shell::Sessao &sessao, const CriteriosSolProd &c)
{
    pf.PageWidth = 159;
    pf.PageHeader = true;
    pf.HeaderData.Title1 = S("RELATORIO DE SOLICITACAO DE PRODUTOS NAO DISPONIVEIS");
    pf.HeaderData.Left2 = sessao.NomeFilialAtual;
    pf.HeaderData.Left3 = sessao.TituloSistema;
    pf.HeaderData.Title3 = S("Período: ") + c.dataIni + S(" à ") + c.dataFim;
    pf.HeaderData.Right3 = S("USUÁRIO: ") + sessao.UsuarioAtual;
}

void PEscreveSolProd(db::Conexao &conexao, impressao::TPrintFast &pf, const CriteriosSolProd &c,
                     const db::Resultado &linhas, const std::function<void(int)> &progresso)
{
    const bool grades = shell::FValorParametro(conexao, "PARAFAT", "CONTROLEGRADE").trimmed() == u"S";
    int n = 0;
    if (c.dadosCliente) {
        pf.PEscreve(S("COD. SOL. "), 0, false);
        pf.PEscreve(S("CLIENTE "), 10, false);
        pf.PEscreve(S("NOME "), 20, false);
        pf.PEscreve(S("DATA "), 70, false);
        pf.PEscreve(S("VENDEDOR "), 95, false);
        pf.PEscreve(S("COD. FILIAL "), 148, true);
        pf.PEscreve(regua(), 0, true);
        qint64 anterior = -1;
        for (const db::Linha &l : linhas) {
            const qint64 numero = l.inteiro(u"NUM_SOLICITACAO");
            if (numero != anterior) {
                if (anterior >= 0) {
                    pf.PEscreve(QString(), 0, true);
                    pf.PEscreve(regua(), 0, true);
                }
                anterior = numero;
                pf.PEscreve(shell::FZeroEsquerda(QString::number(numero), 8), 0, false);
                pf.PEscreve(l.texto(u"COD_CLIENTE").trimmed(), 10, false);
                pf.PEscreve(l.texto(u"NOME_CLIENTE").trimmed().left(47), 20, false);
                pf.PEscreve(l.data(u"DATA").toString(S("dd/MM/yyyy")), 70, false);
                const QString vendedor = l.texto(u"CODVENDEDOR").trimmed();
                if (vendedor != u"0000") {
                    pf.PEscreve(vendedor, 95, false);
                    pf.PEscreve(S("-"), 99, false);
                    pf.PEscreve(l.texto(u"NOME").trimmed(), 100, false);
                }
                pf.PEscreve(l.texto(u"CODEMPRESA").trimmed(), 153, true);
                pf.PEscreve(QString(), 0, true);
                pf.PEscreve(S("PRODUTO "), 10, false);
                pf.PEscreve(S("DESCRICAO "), 20, false);
                pf.PEscreve(S("QTDE. SOL. "), 75, !grades);
                if (grades) {
                    pf.PEscreve(S("GRADE "), 95, false);
                    pf.PEscreve(S("DESCRICAO "), 101, true);
                }
                pf.PEscreve(QString(106, u'-'), 10, true);
            }
            pf.PEscreve(l.texto(u"CODPROD").trimmed(), 10, false);
            pf.PEscreve(l.texto(u"DESCRICAO").trimmed().left(52), 20, false);
            pf.PEscreve(quantidade(l.decimal(u"QTDE_SOL")), 68, !grades);
            if (grades) {
                pf.PEscreve(l.texto(u"CODGRADE").trimmed(), 95, false);
                pf.PEscreve(textoGrade(conexao, l, 44), 101, true);
            }
            if (progresso)
                progresso(++n);
        }
        return;
    }
    pf.PEscreve(S("PRODUTO "), 0, false);
    pf.PEscreve(S("DESCRICAO "), 10, false);
    if (grades) {
        pf.PEscreve(S("GRADE "), 70, false);
        pf.PEscreve(S("DESCRICAO "), 80, false);
        pf.PEscreve(S("QTDE. SOLICITADA "), 120, true);
    } else {
        pf.PEscreve(S("QTDE. SOLICITADA "), 70, true);
    }
    pf.PEscreve(regua(), 0, true);
    for (const db::Linha &l : linhas) {
        pf.PEscreve(l.texto(u"CODPROD").trimmed(), 0, false);
        pf.PEscreve(l.texto(u"DESCRICAO").trimmed(), 10, false);
        if (grades) {
            pf.PEscreve(l.texto(u"CODGRADE").trimmed(), 70, false);
            pf.PEscreve(textoGrade(conexao, l, 0), 80, false);
            pf.PEscreve(quantidade(l.decimal(u"QTDE_SOL")), 120, true);
        } else {
            pf.PEscreve(quantidade(l.decimal(u"QTDE_SOL")), 70, true);
        }
        if (progresso)
            progresso(++n);
    }
}

} // namespace pdv
