#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/ChecagensCabecalho.h"

#include "products/AtualizaPorCompra.h"
#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/ExclusaoEntrada.h"
#include "purchases/entrada/Itens.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/LotesItem.h"
#include "purchases/entrada/ModosItem.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "purchases/entrada/SeriesItem.h"
#include "purchases/entrada/StForaNota.h"
#include "purchases/entrada/SubstituicaoTributaria.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

using shell::ModoTela;
using shell::TipoMensagem;

namespace {

Decimal valor(const EntradaProdutos &e, const char *nome)
{
    return shell::FValorDigitado(e.texto(QString::fromLatin1(nome)));
}

shell::Recusa recusaItem(const QString &texto, const char *campo, TipoMensagem tipo = TipoMensagem::Aviso)
{
    return shell::Recusa::de(texto, QString::fromLatin1(campo), tipo).naPagina(QStringLiteral("Itens"));
}

bool movimentaProduto(const QString &codProd, const std::optional<db::Linha> &produto)
{
    if (codProd.startsWith(u'P'))
        return false;
    return !(produto && produto->texto(u"TIPOPROD").trimmed() == QLatin1String("S") &&
             produto->texto(u"CONTROLESERIE").trimmed() != QLatin1String("S"));
}

// The cost of the entry's ledger rows from its items, when it has any.
void atualizaCustoRazao(db::Conexao &conexao, EntradaProdutos &e, const PortasGravacao &portas)
{
    ChaveEntrada k = FChaveEntrada(e);
    const auto razao = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 1 AS N FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = 'F' AND "
                       "CODIGOAGENTE = :F AND TIPOMOV = '01' AND DOCUMENTO = :N"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("F"), k.codFornec},
         {QStringLiteral("N"), k.numeroNf}});
    if (razao.vazio())
        return;
    if (!portas.custo)
        throw shell::ErroNegocio(kMsgCustoNaoInstalado);
    portas.custo->PAtualizaCustoMvGeral(conexao, e.sessao(), e, k);
}

} // namespace

std::vector<std::pair<QString, Decimal>> FLinhasGrade(const EntradaProdutos &e)
{
    std::vector<std::pair<QString, Decimal>> linhas;
    if (!e.campo(QStringLiteral("btGrade")).habilitado) {
        linhas.emplace_back(GRADE_PADRAO, valor(e, "Quantidade"));
        return linhas;
    }
    for (const QString &l : e.ListaGrades) {
        const int h = l.indexOf(u'#');
        if (h < 0)
            continue;
        QString q = l.mid(h + 1);
        q.remove(u'.');
        linhas.emplace_back(shell::FZeroEsquerda(l.left(std::min(h, 4)).trimmed(), 4),
                            shell::FValorDigitado(q));
    }
    return linhas;
}

shell::Recusa FValidaItem(db::Conexao &conexao, EntradaProdutos &e, const ConfirmacaoItem &c)
{
    if (!c.checaCampos)
        return recusaItem(kMsgChecagemItemNaoInstalada, "CodProd");
    if (shell::Recusa r = c.checaCampos())
        return r;
    const QString codProd = FCodigoPreenchido(e.texto(QStringLiteral("CodProd")), 6);
    const OperacaoEntrada *op = e.operacaoAtual();
    const auto produto =
        e.preenchido(QStringLiteral("CodProd")) ? FMontaSqlProd(conexao, codProd) : std::nullopt;
    if (e.parametros().controleSerie && produto &&
        produto->texto(u"CONTROLESERIE").trimmed() == QLatin1String("S") && op && op->sim("ATUALEST")) {
        // One serial per unit, the quantity rounded to a whole number (2.4 takes two, 2.5 three).
        const auto inteira = shell::FArredonda(0, valor(e, "Quantidade"));
        qsizetype n = 0;
        for (const SerieEntrada &s : e.seriesItem)
            n += FCodigoPreenchido(s.codProd, 6) == codProd ? 1 : 0;
        if (FFaltaInformarNumSer(e, codProd) || Decimal(std::int64_t(n)) > inteira)
            return recusaItem(QStringLiteral("Informe os nºs de série do Produto \"") + codProd +
                                  QStringLiteral("\"."),
                              "BtSerie", TipoMensagem::Informacao);
        const ChaveEntrada k = FChaveEntrada(e);
        const auto presas = conexao.consultar(
            QStringLiteral(
                "SELECT FIRST 1 S.NUMSERIE FROM CONTSER S WHERE S.CODEMPRESA = :E AND S.DOCUMENTO = :N "
                "AND S.CODPROD = :P AND S.MOVATUAL = 'S' AND EXISTS (SELECT 1 FROM CONTSER A WHERE "
                "A.CODPROD = S.CODPROD AND A.NUMSERIE = S.NUMSERIE AND A.CODEMPRESA = S.CODEMPRESA AND "
                "A.MOVATUAL = 'S' AND (A.DATABLOQUEIO IS NOT NULL OR A.TIPODOCRESERVA IS NOT NULL OR "
                "A.TIPOMOV > '50'))"),
            {{QStringLiteral("E"), k.codEmpresa},
             {QStringLiteral("N"), k.numeroNf},
             {QStringLiteral("P"), codProd}});
        if (!presas.vazio())
            return recusaItem(QStringLiteral("O nº de série \"") +
                                  presas.primeira().texto(u"NUMSERIE").trimmed() +
                                  QStringLiteral("\", não está mais disponivel para alteração."),
                              "BtSerie", TipoMensagem::Informacao);
    }
    if (!e.preenchido(QStringLiteral("CodProd"))) {
        PLimpaItens(e);
        return recusaItem(QStringLiteral("Produto não pode ficar em branco."), "CodProd");
    }
    if (!e.preenchido(QStringLiteral("TipoFisc")))
        return recusaItem(QStringLiteral("Tipo Fiscal não pode ficar em branco."), "TipoFisc");
    if (e.campo(QStringLiteral("btGrade")).habilitado) {
        if (e.ListaGrades.isEmpty())
            return recusaItem(QStringLiteral("Este produto utiliza grade! Favor informa-la."), "btGrade",
                              TipoMensagem::Informacao);
        const int casas = e.parametros().decimaisQtde;
        Decimal soma;
        for (const auto &[grade, q] : FLinhasGrade(e))
            soma += q;
        if (soma.arredondado(casas) != valor(e, "Quantidade").arredondado(casas))
            return recusaItem(kMsgGradeNaoConfere, "btGrade");
    }
    if (produto && e.parametros().controleLote &&
        produto->texto(u"CONTROLELOTE").trimmed() == QLatin1String("S") && op && op->sim("ATUALEST"))
        if (shell::Recusa r = FVerificaQtdeLote(
                e, {produto->decimal(u"FATORCONVERSAO"), produto->texto(u"MULTDIVIDE").trimmed()},
                op && (op->sim("DEVCONSIG") || op->sim("FATMERCCONSIG"))))
            return r;
    if (!e.campo(QStringLiteral("CFOP")).habilitado)
        e.defineTexto(QStringLiteral("CFOP"), e.campo(QStringLiteral("CCFOP")).texto.left(4));
    return {};
}

void PGravaItens(db::Conexao &conexao, EntradaProdutos &e, const ConfirmacaoItem &c,
                 EstadoGravacaoItem &estado, const shell::Respostas &respostas, const PortasGravacao &portas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaItens"));
    const ChaveEntrada k = FChaveEntrada(e);
    const OperacaoEntrada *op = e.operacaoAtual();
    const QString codProd = FCodigoPreenchido(e.texto(QStringLiteral("CodProd")), 6);
    const auto produto = FMontaSqlProd(conexao, codProd);
    const bool movimenta = movimentaProduto(codProd, produto);
    const bool alteracao = e.modoItem == ModoTela::Alteracao;
    const auto linhas = FLinhasGrade(e);

    // The grades this button moves, old and new, locked first and in one order: two workstations saving
    // the same products in other orders wait for each other instead of crossing.
    const db::Resultado antigas =
        alteracao ? FMontaSqlNfEntrI(conexao, k.codEmpresa, k.numeroNf, true, {}, codProd, k.codFornec)
                  : db::Resultado{};
    if (op && op->sim("ATUALEST") && movimenta) {
        const bool gradeEspecial = produto && produto->inteiro(u"GRADE") == 2;
        std::vector<shell::MovimentoEstoque> mov;
        for (const auto &l : antigas)
            mov.push_back(
                FMovimentoItem(e, codProd, gradeEspecial ? GRADE_PADRAO : l.texto(u"CODGRADE").trimmed()));
        for (const auto &[grade, q] : linhas)
            mov.push_back(FMovimentoItem(e, codProd, gradeEspecial ? GRADE_PADRAO : grade));
        PAnotaCompProdAusentes(conexao, e, mov, estado);
        shell::PTravaGradesEmOrdem(conexao, mov);
    }
    conexao.executar(
        QStringLiteral("UPDATE NFENTRC SET FINALIZADO = 'N' WHERE CODEMPRESA = :E AND CODFORNEC = :F "
                       "AND NUMERONF = :N"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("F"), k.codFornec},
         {QStringLiteral("N"), k.numeroNf}});
    const bool lotesDoProduto = e.parametros().controleLote && produto &&
                                produto->texto(u"CONTROLELOTE").trimmed() == QLatin1String("S") && op &&
                                op->sim("ATUALEST");
    if (alteracao) {
        estado.operacaoEstoque = ModoTela::Alteracao;
        if (lotesDoProduto && !e.ListaLotes.empty()) {
            if (!portas.series)
                throw shell::ErroNegocio(kMsgSeriesNaoInstaladas);
            estado.conferirLotes = !portas.series->FExisteLoteBaixado(conexao, k, codProd);
        }
        e.modoItem = ModoTela::Exclusao;
        try {
            for (const auto &l : antigas)
                FGravaItem(conexao, e, {}, movimenta, movimenta, estado, portas, &l);
        } catch (...) {
            e.modoItem = ModoTela::Alteracao;
            throw;
        }
        e.modoItem = ModoTela::Alteracao;
    } else {
        estado.operacaoEstoque = ModoTela::Inclusao;
    }
    for (const auto &[grade, q] : linhas) {
        // A grade handed back at zero had its stored row reversed above and writes nothing.
        if (q.zero())
            continue;
        const LinhaItemEntrada l{codProd,
                                 grade,
                                 e.texto(QStringLiteral("UnidEnt")),
                                 q,
                                 valor(e, "PrecoNf"),
                                 valor(e, "DescVlr"),
                                 c.fator,
                                 c.operacaoFator};
        FGravaItem(conexao, e, l, movimenta, movimenta, estado, portas);
        if (lotesDoProduto && estado.conferirLotes && !e.ListaLotes.empty()) {
            if (!portas.series)
                throw shell::ErroNegocio(kMsgSeriesNaoInstaladas);
            portas.series->PGravaLotesItem(conexao, e.sessao(), k, codProd, valor(e, "PrecoNf"),
                                           e.ListaLotes);
        }
    }
    if (valor(e, "IcmSubstit") > Decimal() && e.parametros().tipoControleSubst == QLatin1String("2")) {
        PRecalculaSTRateio(conexao, k, valor(e, "IcmSubstit"));
        atualizaCustoRazao(conexao, e, portas);
    }
    const QString principal = shell::FValorParametro(conexao, "PARAFAT", "GRAVAPRINCIPALFORNECENTPROD");
    if (principal != QLatin1String("S") && principal != QLatin1String("P"))
        return;
    const auto atual = produtos::FFornecedorPrincipal(conexao, codProd);
    if (!atual || *atual == k.codFornec)
        return;
    if (principal == QLatin1String("P") &&
        !respostas.pergunta(QStringLiteral("Deseja substituir o principal fornecedor do produto \r") +
                            codProd + u' ' + (produto ? produto->texto(u"DESCRICAO").trimmed() : QString()) +
                            u'\r' + QStringLiteral("pelo fornecedor da NF ") + k.numeroNf + u'?'))
        return;
    produtos::PDefineFornecedorPrincipal(conexao, codProd, k.codFornec);
}

shell::Recusa BtOkItensClick(db::Conexao &conexao, EntradaProdutos &e, const ConfirmacaoItem &c,
                             const RespostasGravacao &r, const PortasGravacao &portas)
{
    const ModoTela modo = e.modoItem;
    if (modo == ModoTela::Exclusao) {
        if (!e.preenchido(QStringLiteral("CodProd")))
            return recusaItem(QStringLiteral("É necessário informar o código do produto."), "CodProd");
        return PExcluiItem(conexao, e, r, portas);
    }
    if (modo != ModoTela::Inclusao && modo != ModoTela::Alteracao)
        return {};
    if (e.parametros().solicitaVlrTotalItem && valor(e, "PrecoNf").zero() && valor(e, "PrecoTotal").zero())
        return recusaItem(
            QStringLiteral("É necessário informar o valor unitário ou o valor total do produto."), "PrecoNf",
            TipoMensagem::Informacao);
    if (shell::Recusa v = FValidaItem(conexao, e, c))
        return v;
    const QString codProd = FCodigoPreenchido(e.texto(QStringLiteral("CodProd")), 6);
    const ChaveEntrada k = FChaveEntrada(e);
    const bool stFora = e.campo(QStringLiteral("chbStFora")).marcado;
    if (stFora) {
        if (shell::Recusa v = FValidaSTForaNF(valor(e, "VlrLucroST"), valor(e, "VlrBaseSt"),
                                              valor(e, "VlrAliqSt"), valor(e, "ValorStFora")))
            return v;
    }
    const QString numeroOc = e.texto(QStringLiteral("NumeroOc"));
    const QString tol = shell::FValorParametro(conexao, "PARATLM", "VLRTOLPRODOC");
    const Decimal tolerancia = shell::FValorDigitado(QString(tol).replace(u'.', u','));
    if (!numeroOc.isEmpty() && !tolerancia.zero()) {
        const auto oc = conexao.consultar(
            QStringLiteral("SELECT SUM(PRECOUNIT * QUANTIDADE) AS V FROM OCITENS WHERE NUMEROOC = :O AND "
                           "CODEMPRESA = :E AND CODITEM = :P"),
            {{QStringLiteral("O"), numeroOc},
             {QStringLiteral("E"), k.codEmpresa},
             {QStringLiteral("P"), codProd}});
        if (!oc.vazio() && !oc.primeira().nulo(u"V")) {
            const int casas = e.parametros().decimaisValor;
            const Decimal pedido = oc.primeira().decimal(u"V");
            const Decimal total =
                PTotalizaItem(valor(e, "Quantidade"), valor(e, "PrecoNf"), valor(e, "DescVlr"))
                    .arredondado(casas);
            if (total > pedido.arredondado(casas) && total > pedido + tolerancia) {
                const auto produto = FMontaSqlProd(conexao, codProd);
                return recusaItem(
                    QStringLiteral("O produto ") + codProd + QStringLiteral(" - ") +
                        (produto ? produto->texto(u"DESCRICAO").trimmed() : QString()) +
                        QStringLiteral(" não poderá ser incluído na nota.\r") +
                        QStringLiteral("O valor total do produto ultrapassou o valor total do produto "
                                       "na OC somado ao valor de tolerância aceito."),
                    e.campo(QStringLiteral("Quantidade")).habilitado ? "Quantidade" : "PrecoNf");
            }
        }
    }
    bool removeStFora = false;
    if (modo == ModoTela::Alteracao && !stFora &&
        FAbreNFEntriICmsSt(conexao, k.codEmpresa, k.numeroNf, codProd, k.codFornec)) {
        const QString pergunta =
            QStringLiteral(
                "ATENÇÃO!\rExistem valores de substituição tributária fora da nota gravados para o "
                "produto ") +
            codProd + QStringLiteral(".") + u'\r' +
            QStringLiteral("Ao salvar as alterações com o parâmetro \"ST Fora NF\" desativado os valores") +
            u'\r' +
            QStringLiteral("de substituição tributária fora da nota para este produto serão excluídos.") +
            u'\r' + QStringLiteral("Deseja continuar?");
        r.respostas.recomeca();
        try {
            if (!r.respostas.pergunta(pergunta))
                return shell::Recusa::semTexto(QStringLiteral("chbStFora"));
        } catch (const shell::ErroPergunta &p) {
            return shell::Recusa::perguntando(p.texto());
        }
        removeStFora = true;
    }
    if (modo == ModoTela::Alteracao && !r.alteracaoLiberada && FSolicitaSenhaAlteraNf(conexao))
        return shell::Recusa::semTexto(QStringLiteral("BtOkItens"));

    shell::Recusa resultado;
    EstadoGravacaoItem estado;
    try {
        shell::PExecutaUnidade(conexao, [&] {
            r.respostas.recomeca();
            estado = EstadoGravacaoItem{};
            // Removed with the item's write: a failing write keeps them.
            if (removeStFora)
                PExcluiNFEntriIcmsSt(conexao, k.codEmpresa, k.numeroNf, codProd, k.codFornec);
            PGravaItens(conexao, e, c, estado, r.respostas, portas);
            if (stFora)
                PGravaNFEntriIcmsSt(conexao, k.codEmpresa, k.numeroNf, codProd, k.codFornec,
                                    {valor(e, "VlrLucroST"), valor(e, "VlrBaseSt"), valor(e, "VlrAliqSt"),
                                     valor(e, "ValorStFora")});
        });
        e.campo(QStringLiteral("chbStFora")).habilitado = false;
        resultado.avisos = estado.avisos;
    } catch (const shell::ErroPergunta &p) {
        e.modoItem = modo;
        return shell::Recusa::perguntando(p.texto());
    } catch (const shell::ErroNegocio &x) {
        resultado = recusaItem(kMsgErroGravarItem + x.texto(), "CodProd");
    } catch (const std::exception &x) {
        resultado = recusaItem(kMsgErroGravarItem + QString::fromUtf8(x.what()), "CodProd");
    }
    e.modoItem = modo;
    if (modo == ModoTela::Inclusao)
        PLimpaItens(e);
    const ResultadoOpcaoEntrada volta = PVoltaConsItens(conexao, e, codProd);
    resultado.avisos.insert(resultado.avisos.end(), volta.recusa.avisos.begin(), volta.recusa.avisos.end());
    return resultado;
}

} // namespace compras
