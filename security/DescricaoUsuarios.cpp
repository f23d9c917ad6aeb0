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

CampoCadastro numero(const char *campo, TipoCampo tipo, int largura, const char *rotulo)
{
    return {
        .campo = QLatin1String(campo), .tipo = tipo, .largura = largura, .rotulo = QString::fromUtf8(rotulo)};
}

CampoCadastro codigo(const char *campo, int largura, const char *rotulo, const shell::PesquisaCampo &p)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Pesquisa,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .pesquisa = &p};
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
                   texto("NOME", 40, "Nome"),
                   texto("LOTACAO", 30, "Lotação", true),
                   texto("RE", 20, "RE"),
                   texto("CARGO", 30, "Cargo", true),
                   texto("RAMAL", 20, "Ramal"),
                   texto("DEPARTAMENTO", 20, "Depart.", true),
                   texto("EQUIPAMENTO", 20, "Equipamento"),
                   texto("IMPRESSORA", 20, "Impres.", true),
                   codigo("CODVENDEDOR", 4, "Vendedor", shell::pesquisaVendedores()),
                   codigo("CODEMPRESA", 2, "Empresa ", shell::pesquisaFiliais()),
                   codigo("CODCOMPRADOR", 3, "Comprador", pesquisaCompradores()),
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
                   marca("ALTERADESCPRODORC", "Altera Descrição Produto no Orçamento/NF"),
                   marca("IMPRIMEVENDAAPRAZO",
                         "Permite imprimir vendas a prazo no relatório de fechamento de caixa"),
                   numero("PERCDESCMAX", TipoCampo::Valor, 0, "% Desc. Max. Finalização Orc."),
                   numero("PERCDESCMAXCART", TipoCampo::Valor, 0, "% Desc. Max. Cartão Orc."),
                   numero("PRAZOMEDIOMAX", TipoCampo::Inteiro, 6, "Prazo Médio Max. Orc."),
                   numero("PERCMAXDESCLIQ", TipoCampo::Valor, 0, "% Max. Desc. Liq. Individual"),
                   numero("TEMPOOCIOSO", TipoCampo::Inteiro, 6, "Tempo Ocioso (Min)")},
        .mensagens = {.chaveEmBranco = QStringLiteral("Usuário não pode ficar em branco!"),
                      .chaveJaCadastrada = {},
                      .chaveNaoCadastrada = {},
                      .tabelaVazia = kMsgSemUsuarios,
                      .confirmaExclusao = QStringLiteral("Confirma exclusão deste usuário?")},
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
                    return shell::Recusa::de(
                               QStringLiteral("Usuário ADMIN não pode ser alterado nem excluído!"), {},
                               shell::TipoMensagem::Informacao)
                        .comTitulo(Titulo);
                if (para == M::Exclusao)
                    return shell::Recusa::de(QStringLiteral("Usuário ADMIN não pode ser alterado/excluído!"),
                                             {}, shell::TipoMensagem::Informacao)
                        .comTitulo(Titulo);
                return shell::Recusa::nenhuma();
            },
        .marcasPorLinha = 2,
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
