#include "LiberaPedido.h"

#include "Alcada.h"

#include "security/MensagensSeguranca.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include "shell/texto/FormatoNumero.h"

#include <initializer_list>
#include <memory>

namespace seguranca {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString esq(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '));
}

QString dir(const QString &s, int n)
{
    return s.rightJustified(n, QLatin1Char(' '));
}

QString formata(const QString &mascara, const Decimal &valor)
{
    return shell::FFormataNumero(mascara, valor).trimmed();
}

// A grid's quantity ("1.500,000", "1.500" at no decimals) or price as shown or typed.
Decimal valorGrade(const QString &texto, int decimais)
{
    return shell::FValorDigitado(texto, decimais);
}

// A line laid out by a pattern of "%Ns" (right-aligned) and "%-Ns" (left-aligned) fields; a
// longer text is not cut.
QString campos(const char *padrao, std::initializer_list<QString> valores)
{
    const QString p = QString::fromUtf8(padrao);
    QString r;
    auto v = valores.begin();
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i] != QLatin1Char('%')) {
            r += p[i];
            continue;
        }
        const bool esquerda = p[++i] == QLatin1Char('-');
        if (esquerda)
            ++i;
        int largura = 0;
        while (p[i].isDigit())
            largura = largura * 10 + p[i++].digitValue();
        const QString texto = v != valores.end() ? *v++ : QString();
        r += esquerda ? esq(texto, largura) : dir(texto, largura);
    }
    return r;
}

QString mascara(const char *m, const Decimal &valor)
{
    return shell::formataMascara(QString::fromLatin1(m), valor);
}

// A share of the sale; a sale worth nothing has none.
Decimal percentual(const Decimal &parte, const Decimal &venda)
{
    return venda.zero() ? Decimal() : parte * Decimal(100) / venda;
}

const char *const kColunasRentabilidade = "%-37s  %13s   %12s %12s  %10s %10s %11s  %6s %6s  %12s   %12s";

} // namespace

void PLinhasRentabilidadeRequisicao(QStringList &l, const RentabilidadeRequisicao &r)
{
    const QString grupos =
        QStringLiteral("                                        --- Venda ---  ----- Custos Compra -----  "
                       "-------------- Custos Venda -------------------  -----[ Lucratividade ]------");
    l << grupos;
    l << campos(kColunasRentabilidade,
                {QStringLiteral("Produto"), QStringLiteral("Valor Bruto"), QStringLiteral("Aquisicao"),
                 QStringLiteral("Operacional"), QStringLiteral("Comissão"), QStringLiteral("Impostos"),
                 QStringLiteral("Desc. Tx+PV"), QStringLiteral("Tx Fin"), QStringLiteral("Outros"),
                 QStringLiteral("Mrg Bruta"), QStringLiteral("Mrg Oper.")});
    l << campos(
        "\t\t\t\t\t               %12s              %13s                                         %6s    "
        "      %6s",
        {QStringLiteral("Custo Parcial"), QStringLiteral("Custo Total"), QStringLiteral("% Bruto"),
         QStringLiteral("% Op.")});
    l << QString(grupos.size(), QLatin1Char('-'));
    for (const LinhaRentabilidadeRequisicao &i : r.linhas) {
        l << campos(kColunasRentabilidade,
                    {i.produto.left(37), mascara("##,###,##0.00", i.valorBruto),
                     mascara("#,###,##0.00", i.aquisicao), mascara("#,###,##0.00", i.operacional),
                     mascara("###,##0.00", i.comissao), mascara("###,##0.00", i.impostos),
                     mascara("###,##0.00", i.descontoTxPv), mascara("##0.00", i.txFin),
                     mascara("##0.00", i.outros), mascara("#,###,##0.00", i.margemBruta),
                     mascara("#,###,##0.00", i.margemOper)});
        l << campos("\t\t\t\t\t               %12s              %13s                                   "
                    "        %6s          %6s",
                    {mascara("#,###,##0.00", i.custoParcial), mascara("##,###,##0.00", i.custoTotal),
                     mascara("##0.00", i.percBruto), mascara("##0.00", i.percOper)});
    }
    l << QString() << QString();
    l << QStringLiteral(" == FATURAMENTO ==================  == CUSTOS =======================  == "
                        "RENTABILIDADE =================================================");
    const auto total = [](const Decimal &v) { return mascara("##,###,##0.00", v); };
    const char *const totais = " %-10s %13s           %-12s %13s          %-15s %13s %-15s %13s";
    l << campos(totais, {QStringLiteral("Venda R$: "), total(r.venda), QStringLiteral("Aquis. (%): "),
                         total(percentual(r.aquisicao, r.venda)), QStringLiteral("Mrg. Bruta R$: "),
                         total(r.margemBruta), QStringLiteral("Rtb. Bruta % : "),
                         total(percentual(r.margemBruta, r.venda))});
    l << campos(totais, {QStringLiteral("Custo R$: "), total(r.custoTotal), QStringLiteral("Venda  (%): "),
                         total(percentual(r.custoTotal - r.aquisicao, r.venda)),
                         QStringLiteral("Mrg. Oper. R$: "), total(r.margemOper),
                         QStringLiteral("Rtb. Oper. % : "), total(percentual(r.margemOper, r.venda))});
}

void PLinhasPedidoRequisicao(QStringList &l, const DadosRequisicaoVenda &d)
{
    l << campos("Vendedor....: %-8s %-50s", {d.codVendedor, d.nomeVendedor});
    l << campos("Data Pedido.: %-8s ", {d.dataPedido});
    l << campos("Cliente.....: %-8s %-50s", {d.codCliente, d.nomeCliente});
    l << QString();
}

void PLinhasItensRequisicao(QStringList &l, const DadosRequisicaoVenda &d, bool comCusto)
{
    l << QStringLiteral("Itens do Pedido:") << QString();
    QString cabecalho =
        esq(QStringLiteral("Código"), 6) + QStringLiteral("  ") + esq(QStringLiteral("Descrição"), 30) +
        QStringLiteral("  ") + dir(QStringLiteral("Und"), 3) + QStringLiteral("  ") +
        dir(QStringLiteral("Grade"), 4) + QStringLiteral("  ") + dir(QStringLiteral("Qtde"), 5) +
        QStringLiteral("  ") + dir(QStringLiteral("Preço"), 5) + QStringLiteral("  ") +
        dir(QStringLiteral("Tot.Prod."), 9) + QLatin1Char(' ') + esq(QStringLiteral("Ref."), 20);
    if (comCusto)
        cabecalho += QLatin1Char(' ') + dir(QStringLiteral("Pr.Custo"), 5);
    l << cabecalho << QString(cabecalho.size(), QLatin1Char('-'));
    for (const ItemRequisicao &i : d.itens) {
        if (i.codigo.trimmed().isEmpty())
            continue;
        QString linha = esq(i.codigo, 6) + QStringLiteral("  ") + esq(i.descricao.left(30), 30) +
                        QStringLiteral("  ") + dir(i.unidade, 2) + QStringLiteral("  ") +
                        dir(i.grade.left(4), 5) + QStringLiteral("  ") + dir(i.quantidade, 5) +
                        QStringLiteral("  ") + dir(i.preco, 5) + QStringLiteral("  ") + dir(i.total, 10) +
                        QLatin1Char(' ') + esq(i.referencia, 20);
        if (comCusto)
            linha += QLatin1Char(' ') + dir(formata(QStringLiteral("###,##0.00"), i.precoCusto), 5);
        l << linha;
    }
}

QString FCodigoLiberacaoTexto(int codigo)
{
    return shell::FZeroEsquerda(QString::number(codigo), 8);
}

int FGravaRequisicaoLiberacao(db::Conexao &conexao, const QString &tipoPedido, const QString &codEmpresa,
                              const QString &codSenha, const std::function<QString(int codigo)> &montaDados)
{
    try {
        // The caller's open transaction must neither be committed here nor hide the request.
        std::unique_ptr<db::Conexao> propria;
        db::Conexao *alvo = &conexao;
        if (conexao.emTransacao()) {
            propria = std::make_unique<db::Conexao>();
            propria->conectar(conexao.parametros());
            alvo = propria.get();
        }
        const int codigo = int(alvo->gerador(QStringLiteral("G_LIBERAPEDIDO")));
        const QString dados = montaDados ? montaDados(codigo) : QString();
        db::Transacao transacao(*alvo);
        alvo->executar(
            QStringLiteral("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, CODSENHA, "
                           "DATAREQ, STATUS, DADOS) VALUES (:PCODLIBERACAO, :PTIPOPEDIDO, "
                           ":PCODEMPRESA, :PCODSENHA, CAST(CURRENT_DATE AS TIMESTAMP), 'R', :PDADOS)"),
            {{QStringLiteral("PCODLIBERACAO"), FCodigoLiberacaoTexto(codigo)},
             {QStringLiteral("PTIPOPEDIDO"), tipoPedido},
             {QStringLiteral("PCODEMPRESA"), codEmpresa},
             {QStringLiteral("PCODSENHA"), codSenha},
             {QStringLiteral("PDADOS"), dados}});
        transacao.confirmar();
        return codigo;
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(
            QStringLiteral("Ocorreu um erro durante a gravação da requisição de autorização de venda:\r") +
            e.mensagem());
    }
}

StatusLiberacao FStatusLiberacao(db::Conexao &conexao, const ChaveLiberacao &chave, const QString &codSenha)
{
    if (chave.codigo < 0)
        return StatusLiberacao::Inexistente;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT STATUS FROM LIBERAPEDIDO WHERE CODLIBERACAO = :PCODLIBERACAO AND "
                       "TIPOPEDIDO = :PTIPOPEDIDO AND CODEMPRESA = :PCODEMPRESA AND CODSENHA = :PCODSENHA"),
        {{QStringLiteral("PCODLIBERACAO"), FCodigoLiberacaoTexto(chave.codigo)},
         {QStringLiteral("PTIPOPEDIDO"), chave.tipoPedido},
         {QStringLiteral("PCODEMPRESA"), chave.codEmpresa},
         {QStringLiteral("PCODSENHA"), codSenha}});
    if (r.vazio())
        return StatusLiberacao::Inexistente;
    const QString status = r.primeira().texto(u"STATUS").trimmed();
    if (status == QLatin1String("A"))
        return StatusLiberacao::Aprovada;
    if (status == QLatin1String("N"))
        return StatusLiberacao::Recusada;
    return StatusLiberacao::Solicitada;
}

void PDecideLiberacao(db::Conexao &conexao, const ChaveLiberacao &chave, const QString &usuario,
                      const QString &senha, bool aprova)
{
    const CredenciaisUsuario c = FConfereCredenciais(conexao, usuario, senha);
    if (c.situacao == SituacaoCredenciais::UsuarioInexistente)
        throw shell::ErroNegocio(shell::kMsgUsuarioNaoCadastrado);
    if (c.situacao == SituacaoCredenciais::SenhaInvalida)
        throw shell::ErroNegocio(shell::kMsgSenhaInvalida);
    if (c.situacao == SituacaoCredenciais::UsuarioInativo)
        throw shell::ErroNegocio(FMensagemCredenciais(c.situacao));
    if (!c.ehGerente())
        throw shell::ErroNegocio(seguranca::kMsgUsuarioNaoGerente);

    const QString codigo = FCodigoLiberacaoTexto(chave.codigo);
    db::Transacao transacao(conexao);
    const int alteradas = conexao.executar(
        QStringLiteral("UPDATE LIBERAPEDIDO SET STATUS = :PSTATUS, APROVADOR = :PAPROVADOR, "
                       "DATAAPROVACAO = CURRENT_TIMESTAMP WHERE CODLIBERACAO = :PCODLIBERACAO AND "
                       "TIPOPEDIDO = :PTIPOPEDIDO AND CODEMPRESA = :PCODEMPRESA AND STATUS = 'R'"),
        {{QStringLiteral("PSTATUS"), aprova ? QStringLiteral("A") : QStringLiteral("N")},
         {QStringLiteral("PAPROVADOR"), c.usuario},
         {QStringLiteral("PCODLIBERACAO"), codigo},
         {QStringLiteral("PTIPOPEDIDO"), chave.tipoPedido},
         {QStringLiteral("PCODEMPRESA"), chave.codEmpresa}});
    if (alteradas == 0) {
        const bool existe =
            !conexao
                 .consultar(QStringLiteral("SELECT STATUS FROM LIBERAPEDIDO WHERE CODLIBERACAO = "
                                           ":PCODLIBERACAO AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                           "CODEMPRESA = :PCODEMPRESA"),
                            {{QStringLiteral("PCODLIBERACAO"), codigo},
                             {QStringLiteral("PTIPOPEDIDO"), chave.tipoPedido},
                             {QStringLiteral("PCODEMPRESA"), chave.codEmpresa}})
                 .vazio();
        throw shell::ErroNegocio(existe ? QStringLiteral("Esta requisição de liberação já foi respondida!")
                                        : QStringLiteral("Requisição de liberação não encontrada!"));
    }
    transacao.confirmar();
}

Decimal FTotalBrutoItens(const std::vector<ItemRequisicao> &itens)
{
    Decimal total;
    for (const ItemRequisicao &i : itens)
        if (!i.codigo.trimmed().isEmpty())
            total += valorGrade(i.quantidade, 0) * valorGrade(i.preco, 2);
    return total;
}

Decimal FPercDescontoRequisicao(const DadosRequisicaoVenda &dados)
{
    const Decimal bruto = FTotalBrutoItens(dados.itens);
    if (bruto <= Decimal())
        return {};
    return shell::FArredonda(2, dados.valorDesconto * Decimal(100) / bruto) + dados.percDesconto;
}

QString FMontaDadosRequis(const DadosRequisicaoVenda &dados)
{
    QStringList l;
    l << QStringLiteral("Nº Liberação: ") + FCodigoLiberacaoTexto(dados.codigo);
    l << QStringLiteral("Usuário.....: ") + dados.usuario;
    l << QStringLiteral("Tipo Venda..: ") + dados.codTVenda + QStringLiteral(" - ") + dados.descTVenda;
    l << QString();
    PLinhasPedidoRequisicao(l, dados);
    if (dados.rentabilidade) {
        l << QStringLiteral("Itens do Pedido:");
        PLinhasRentabilidadeRequisicao(l, *dados.rentabilidade);
    } else {
        PLinhasItensRequisicao(l, dados, true);
    }
    l << QString();
    l << QStringLiteral("Valor Pedido...: ") + dir(dados.totalGeral, 12) + QLatin1Char(' ');
    // The profitability block sums no gross total, so its discount share is 0.
    l << QStringLiteral("% Desconto.....:") + QStringLiteral("   ") +
             dir(formata(QStringLiteral("##0.00"),
                         dados.rentabilidade ? Decimal() : FPercDescontoRequisicao(dados)),
                 10);
    l << QString();
    return l.join(CrLf);
}

QString FMontaDadosRequisDesconto(const DadosRequisicaoVenda &dados)
{
    QStringList l;
    l << QStringLiteral("Pedido......: ") + FCodigoLiberacaoTexto(dados.codigo);
    l << QStringLiteral("Usuário.....: ") + dados.usuario;
    l << QString();
    PLinhasPedidoRequisicao(l, dados);
    PLinhasItensRequisicao(l, dados, false);
    l << QString();
    l << QStringLiteral("% Desconto........:") + QStringLiteral("        ") +
             dir(formata(QStringLiteral("##0.00"), FPercDescontoRequisicao(dados)), 10);
    l << QStringLiteral("Desc. Configurado.:") + QStringLiteral("        ") +
             dir(formata(QStringLiteral("##0.00"), dados.percMaxDesc), 10);
    l << QString();
    return l.join(CrLf);
}

} // namespace seguranca
