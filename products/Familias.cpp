#include "Familias.h"

#include "Classificacao.h"
#include "VerificacoesProduto.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace produtos {

using shell::DescricaoCadastro;
using namespace cadastros::campos;

namespace {

const shell::ListaCadastro &listaFamilias()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relação de Famílias de Produtos"),
        .largura = 100,
        .colunas = {{.campo = QStringLiteral("CODIGO"),
                     .coluna = 3,
                     .titulo = QStringLiteral("Codigo"),
                     .colunaTitulo = 0},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 8,
                     .titulo = QStringLiteral("Descricao")},
                    {.campo = QStringLiteral("RECEITASOBRIGATORIAS"),
                     .coluna = 40,
                     .titulo = QStringLiteral("Receita Obrigatoria")}},
        .usuarioNoCabecalho = true,
    };
    return l;
}

shell::MensagensCadastro mensagensFamilias()
{
    shell::MensagensCadastro m;
    m.chaveEmBranco = QStringLiteral("O campo do código não pode ficar em branco.");
    m.chaveJaCadastrada = shell::kMsgRegistroMesmoCodigo;
    m.chaveNaoCadastrada = QStringLiteral("Família de produto não cadastrada.");
    m.confirmaExclusao = shell::kMsgConfirmaExclusaoRegistro;
    for (const auto &[modo, verbo] : {std::pair{"A", "alterar"},
                                      {"E", "excluir"},
                                      {"C", "consultar"},
                                      {"L", "listar"},
                                      {"P", "pesquisar"}})
        m.tabelaVaziaPorModo[QLatin1String(modo)] =
            QStringLiteral("Nenhum registro para %1.").arg(QLatin1String(verbo));
    // A family still named by a product is refused by the database's foreign key.
    m.erroBanco = {{QStringLiteral("I"), QStringLiteral("Ocorreu um erro durante a inclusão:\r")},
                   {QStringLiteral("A"), QStringLiteral("Ocorreu um erro durante a alteração:\r")},
                   {QStringLiteral("E"), QStringLiteral("Ocorreu um erro durante a exclusão:\r")}};
    return m;
}

} // namespace

bool FReceitasNaFamilia(db::Conexao &conexao)
{
    return FValorParametro(conexao, QStringLiteral("PARACAD"), QStringLiteral("GRAVARRECEITAS")) ==
               QLatin1String("P") &&
           FValorParametro(conexao, QStringLiteral("PARACAD"), QStringLiteral("DADOSOFTALMOLOGICOSCLI")) ==
               QLatin1String("S");
}

const DescricaoCadastro &descricaoFamilias()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FormFamiliasProdutos"),
        .titulo = QStringLiteral("Cadastro de Famílias de Produtos"),
        .tabela = QStringLiteral("FAMILIA"),
        .entidade = QStringLiteral("Família;a"),
        .chave = digitos(texto("CODIGO", 2, "Código")),
        // Inclusão shows the next code, which the clerk does not change.
        .chaveDigitada = false,
        .normalizaChave = [](const QString &t) { return shell::FZeroEsquerda(t, 2); },
        .campos = {exigido(maiusculo(texto("DESCRICAO", 30, "Descrição", true)),
                           "O campo descrição não pode ficar em branco."),
                   {.campo = QStringLiteral("RECEITASOBRIGATORIAS"),
                    .tipo = shell::TipoCampo::Inteiro,
                    .largura = 1,
                    .rotulo = QStringLiteral("Cadastro de receitas obrigatório"),
                    .valores = {QStringLiteral("0"), QStringLiteral("1")},
                    .legendas = {QStringLiteral("Não"), QStringLiteral("Sim")}}},
        .mensagens = mensagensFamilias(),
        .lista = &listaFamilias(),
        .excluiNaPesquisa = true,
        .navegacaoCircular = false,
        .vizinhoAposExclusao = true,
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c,
                            const shell::Sessao &) { return FProximoCodigo(c, descricaoFamilias()); },
    };
    return d;
}

} // namespace produtos
