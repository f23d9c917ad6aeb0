#include "security/DescricaoUsuarios.h"

#include "security/MensagensSeguranca.h"
#include "security/Usuarios.h"
#include "shell/cadastro/NomePorCodigo.h"

namespace seguranca {

namespace {

using shell::Botao;
using shell::CampoCadastro;
using shell::EstadoCadastro;
using shell::ModoTela;
using shell::TipoCampo;

const QString Titulo = QStringLiteral("Cadastro de Usuários");
const QString GravacaoFalhou = QStringLiteral("Não foi possível gravar o usuário; nada foi alterado.\r");

const shell::PesquisaCampo &pesquisaCompradores()
{
    static const shell::PesquisaCampo p{QStringLiteral("COMPRADOR"), QStringLiteral("CODCOMPRADOR"),
                                        QStringLiteral("NOME")};
    return p;
}

CampoCadastro texto(const char *campo, int largura, const char *rotulo, bool aoLado = false)
{
    return {.campo = QLatin1String(campo),
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .aoLado = aoLado};
}

CampoCadastro marca(const char *campo, const char *rotulo)
{
    return {.campo = QLatin1String(campo), .tipo = TipoCampo::Marca, .rotulo = QString::fromUtf8(rotulo)};
}

// A mark the register's writer keeps in a column of its own form (an integer, a list of codes).
CampoCadastro marcaForaDaTabela(const char *campo, const char *rotulo, const char *grupo = "")
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Marca,
            .rotulo = QString::fromUtf8(rotulo),
            .grupo = QString::fromUtf8(grupo),
            .naTabela = false};
}

// Rates, limits and minutes: never negative.
CampoCadastro valor(const char *campo, const char *rotulo, bool aoLado = false)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Valor,
            .rotulo = QString::fromUtf8(rotulo),
            .aoLado = aoLado,
            .negativos = false};
}

CampoCadastro inteiro(const char *campo, int largura, const char *rotulo, bool aoLado = false)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Inteiro,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .aoLado = aoLado,
            .giro = true,
            .negativos = false};
}

CampoCadastro codigo(const char *campo, int largura, const char *rotulo, const shell::PesquisaCampo &p,
                     const char *naoCadastrado)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Pesquisa,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .pesquisa = &p,
            .mensagemValores = QString::fromUtf8(naoCadastrado)};
}

// The typed password and its repeat: checked on screen, stored only as the password's hash.
CampoCadastro senha(const char *campo, const char *rotulo)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Senha,
            .largura = 8,
            .rotulo = QString::fromUtf8(rotulo),
            .aoLado = true,
            .naTabela = false};
}

shell::BotaoCadastro botao(const char *nome, const char *legenda)
{
    return {.nome = QLatin1String(nome), .legenda = QString::fromUtf8(legenda)};
}

bool ehAdmin(const shell::RegistroCadastro &r)
{
    const auto u = r.find(QStringLiteral("USUARIO"));
    return u != r.end() && !db::ehNulo(u->second) &&
           db::paraTexto(u->second).trimmed().toUpper() == QLatin1String(UsuarioAdmin);
}

} // namespace

const shell::DescricaoCadastro &descricaoUsuarios()
{
    using E = EstadoCadastro;
    using M = ModoTela;
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadUsuarios"),
        .titulo = Titulo,
        .tabela = QStringLiteral("CADUSUA"),
        .entidade = QStringLiteral("Usuário;o"),
        .chave = {.campo = QStringLiteral("USUARIO"),
                  .largura = 10,
                  .rotulo = QStringLiteral("Usuário"),
                  .maiusculas = true},
        .campos = {senha("SENHADIGITADA", "Senha"),
                   senha("SENHAREDIGITADA", "Redigite a Senha"),
                   // How the user's rights are kept (ACESSOMODULO and ALFA), shown from them.
                   {.campo = QStringLiteral("TIPOACESSO"),
                    .tipo = TipoCampo::Inteiro,
                    .rotulo = QStringLiteral("Acesso"),
                    .valores = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                    .legendas = {QStringLiteral("&Total"), QStringLiteral("Total ao M&ódulo"),
                                 QStringLiteral("&Personalizado")},
                    .naTabela = false,
                    .opcoes = true},
                   {.campo = QStringLiteral("PODEMEXERDATA"),
                    .rotulo = QStringLiteral("Pode Mudar Data?"),
                    .valores = {QStringLiteral("S"), QStringLiteral("N")},
                    .legendas = {QStringLiteral("S&im"), QStringLiteral("&Não")},
                    .aoLado = true,
                    .opcoes = true},
                   texto("NOME", 40, "Nome"),
                   texto("LOTACAO", 30, "Lotação", true),
                   texto("RE", 20, "RE"),
                   texto("CARGO", 30, "Cargo", true),
                   texto("RAMAL", 20, "Ramal"),
                   texto("DEPARTAMENTO", 20, "Depart.", true),
                   texto("EQUIPAMENTO", 20, "Equipamento"),
                   texto("IMPRESSORA", 20, "Impres.", true),
                   codigo("CODVENDEDOR", 4, "Vendedor", shell::pesquisaVendedores(),
                          "Código Vendedor não cadastrado!"),
                   codigo("CODEMPRESA", 2, "Empresa ", shell::pesquisaFiliais(), "Filial não cadastrada."),
                   codigo("CODCOMPRADOR", 3, "Comprador", pesquisaCompradores(), "Comprador não cadastrado!"),
                   // Shown only where deliveries are controlled (their profiles are the form's list).
                   {.campo = QStringLiteral("CODPERFILCE"),
                    .tipo = TipoCampo::Codigo,
                    .largura = 4,
                    .rotulo = QStringLiteral("Perfil Entregas")},
                   marca("AUTORIZAOC", "Autoriza O.C´s"),
                   marca("AUTORIZASOLIC", "Autoriza Solicitação"),
                   marca("AUTORIZADIRETA", "Solicitações feitas por este usuário viram cotações autorizadas"),
                   marca("AUTORIZALIMCLI", "Autoriza Limite de Crédito (Cliente)"),
                   marca("GERENTE", "É Gerente"),
                   marca("LIBERATROCA", "Autoriza Liberação de Troca"),
                   marca("USUARIOSDESCLIQ", "Autoriza Desconto"),
                   marca("PODEBAIXARCHEQUE", "Pode Baixar Cheque"),
                   marca("PODEESTORNARCHEQUE", "Pode Estornar Cheque"),
                   marca("PODEALTERARNUMERODOVOID", "Pode Alterar Serial"),
                   marca("ATIVO", "Ativo"),
                   marcaForaDaTabela("APROVACONFERENCIAOC", "Aprova Conferência de OC's"),
                   marca("ALTERADESCPRODORC", "Altera Descrição Produto no Orçamento/NF"),
                   marca("IMPRIMEVENDAAPRAZO",
                         "Permite imprimir vendas a prazo no relatório de fechamento de caixa"),
                   valor("PERCDESCMAX", "% Desc. Max. Finalização Orc."),
                   valor("PERCDESCMAXCART", "% Desc. Max. Cartão Orc.", true),
                   inteiro("PRAZOMEDIOMAX", 6, "Prazo Médio Max. Orc."),
                   valor("PERCMAXDESCLIQ", "% Max. Desc. Liq. Individual", true),
                   inteiro("TEMPOOCIOSO", 6, "Tempo Ocioso (Min)"),
                   marcaForaDaTabela("TIPO51", "51- NF", "Tipos de pedidos que podem ser cancelados"),
                   marcaForaDaTabela("TIPO55", "55- PDV", "Tipos de pedidos que podem ser cancelados"),
                   marcaForaDaTabela("TIPO56", "56- ECF", "Tipos de pedidos que podem ser cancelados")},
        .mensagens = {.chaveEmBranco = seguranca::kMsgUsuarioEmBranco,
                      .chaveJaCadastrada = {},
                      .chaveNaoCadastrada = {},
                      .tabelaVazia = kMsgSemUsuarios,
                      .confirmaExclusao = QStringLiteral("Confirma exclusão deste usuário?"),
                      .erroBanco = {{QStringLiteral("I"), GravacaoFalhou},
                                    {QStringLiteral("A"), GravacaoFalhou},
                                    {QStringLiteral("E"),
                                     QStringLiteral(
                                         "Não foi possível excluir o usuário; nada foi alterado.\r")}},
                      .titulo = Titulo},
        // The dialogs of the user on screen; Replicar and Importar follow the mode and the access kind.
        .botoes = {botao("BtTiposOperacaoPdv", "Tipos de Operação PDV"),
                   botao("BtTiposVendaPdv", "Tipos de Venda PDV"),
                   botao("BtTiposVendaOrc", "Tipos de Venda Orçamento"),
                   botao("BtSelecaoPrecos", "Seleção Preços PDV"),
                   botao("BtTiposOperacao", "Tipos de Operação"),
                   botao("BtCadDigitais", "Cadastro de Digitais"),
                   {.nome = QStringLiteral("BtAcesso"),
                    .legenda = QStringLiteral("&Replicar Acessos"),
                    .quando = shell::BotaoCadastro::Quando::Sempre},
                   {.nome = QStringLiteral("BtImportar"),
                    .legenda = QStringLiteral("Importar"),
                    .dica = QStringLiteral("Importa configurações de acesso de outro usuário"),
                    .quando = shell::BotaoCadastro::Quando::Sempre}},
        .barra = {{Botao::Incluir, QStringLiteral("&Inclusão"), QStringLiteral("BtInc")},
                  {Botao::Alterar, QStringLiteral("&Alteração"), QStringLiteral("BtAlt")},
                  {Botao::Excluir, QStringLiteral("&Exclusão"), QStringLiteral("BtExc")},
                  {Botao::Lista, QStringLiteral("&Lista"), QStringLiteral("BtLista")},
                  {Botao::Pesquisa, QStringLiteral("&Pesquisar"), QStringLiteral("BtPesq")},
                  {Botao::Ok, QStringLiteral("&Ok"), QStringLiteral("BtOk"), {}, 0},
                  {Botao::Cancelar, QStringLiteral("&Cancelar"), QStringLiteral("BtCancelar")},
                  {Botao::Sair, QStringLiteral("&Sair"), QStringLiteral("BtSair")}},
        // A user chosen in the search is altered or deleted from there; nothing else starts then.
        .transicoes = {{E::Ocioso, Botao::Incluir, M::Inclusao},
                       {E::Ocioso, Botao::Alterar, M::Alteracao},
                       {E::Ocioso, Botao::Excluir, M::Exclusao},
                       {E::Ocioso, Botao::Lista, M::Lista},
                       {E::Ocioso, Botao::Pesquisa, M::Pesquisa},
                       {E::PesquisaEscolhida, Botao::Alterar, M::Alteracao},
                       {E::PesquisaEscolhida, Botao::Excluir, M::Exclusao}},
        .chaveComCampos = true,
        .ociosoAposGravar = true,
        .ociosoAposExcluir = true,
        .recusaModo =
            [](const shell::RegistroCadastro &naTela, ModoTela para) {
                if (!ehAdmin(naTela))
                    return shell::Recusa::nenhuma();
                if (para == M::Alteracao)
                    return shell::Recusa::de(seguranca::kMsgAdminNaoAlteravel, {},
                                             shell::TipoMensagem::Informacao)
                        .comTitulo(Titulo);
                if (para == M::Exclusao)
                    return shell::Recusa::de(QStringLiteral("Usuário ADMIN não pode ser alterado/excluído!"),
                                             {}, shell::TipoMensagem::Informacao)
                        .comTitulo(Titulo);
                return shell::Recusa::nenhuma();
            },
        .marcasPorLinha = 3,
        .colunasPesquisa = {QStringLiteral("USUARIO")},
        .confereChave =
            [](db::Conexao &conexao, const QString &chave, ModoTela modo) {
                std::optional<DadosUsuario> lido;
                return CadastroUsuarios(conexao, {})
                    .FConfereUsuario(chave.trimmed().toUpper(), shell::FLetraModo(modo), lido)
                    .comTitulo(Titulo);
            },
        .listaDoForm = true,
    };
    return d;
}

void registraCadastros()
{
    shell::registraCadastros({&descricaoUsuarios()});
}

} // namespace seguranca
