#include "LiberaPedido.h"

#include "Alcada.h"

#include "security/MensagensSeguranca.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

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

} // namespace

void PLinhasPedidoRequisicao(QStringList &l, const DadosRequisicaoVenda &d)
{
    l << QStringLiteral("Vendedor....: ") + esq(d.codVendedor, 8) + QLatin1Char(' ') +
             esq(d.nomeVendedor, 50);
    l << QStringLiteral("Data Pedido.: ") + esq(d.dataPedido, 8) + QLatin1Char(' ');
    l << QStringLiteral("Cliente.....: ") + esq(d.codCliente, 8) + QLatin1Char(' ') + esq(d.nomeCliente, 50);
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
    PLinhasItensRequisicao(l, dados, true);
    l << QString();
    l << QStringLiteral("Valor Pedido...: ") + dir(dados.totalGeral, 12) + QLatin1Char(' ');
    l << QStringLiteral("% Desconto.....:") + QStringLiteral("   ") +
             dir(formata(QStringLiteral("##0.00"), FPercDescontoRequisicao(dados)), 10);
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
