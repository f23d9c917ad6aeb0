#include "Registros.h"

#include "clients/Cep.h"
#include "prescriptions/MensagensReceitas.h"
#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/MensagensComuns.h"

#include <QRegularExpression>

namespace receitas {

using shell::CampoCadastro;
using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using shell::TipoCampo;
using namespace cadastros::campos;

namespace {

QString valor(const RegistroCadastro &r, const char *campo)
{
    return textoDe(r, campo);
}

void define(RegistroCadastro &r, const char *campo, const QString &v)
{
    r[QLatin1String(campo)] = v.isEmpty() ? db::Nulo : db::Valor(v);
}

QString digitosDe(const QString &texto)
{
    QString d;
    for (const auto c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

QString textoParametro(db::Conexao &c, const char *coluna)
{
    const auto r = c.consultar(QStringLiteral("SELECT %1 FROM PARACAD").arg(QLatin1String(coluna)));
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna)).trimmed();
}

shell::Recusa recusa(const QString &mensagem, const char *campo)
{
    return shell::recusaDoRegistro(mensagem, QLatin1String(campo));
}

const shell::ListaCadastro &listaMedicos()
{
    using shell::ColunaLista;
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relação de Médicos"),
        .largura = 100,
        .colunas =
            {ColunaLista{.campo = QStringLiteral("CODIGO"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
             {.campo = QStringLiteral("NOME"), .coluna = 7, .titulo = QStringLiteral("Nome"), .tamanho = 62},
             {.campo = QStringLiteral("CRM"), .coluna = 70, .titulo = QStringLiteral("CRM"), .tamanho = 14},
             {.campo = QStringLiteral("TELEFONE"), .coluna = 85, .titulo = QStringLiteral("Telefone")}},
        .ordem = {QStringLiteral("NOME")},
        .usuarioNoCabecalho = true,
    };
    return l;
}

std::vector<CampoCadastro> camposMedico()
{
    return {
        exigido(maiusculo(texto("CRM", 5, "CRM")), "O campo CRM não pode ficar em branco."),
        lado(exigido(maiusculo(texto("NOME", 60, "Nome")), "O campo nome não pode ficar em branco.")),
        maiusculo(texto("CLINICA", 30, "Clínica")),
        lado(texto("TELEFONE", 15, "Telefone")),
        exigido(maiusculo(texto("ENDERECO", 60, "Endereço")), "O campo endereço não pode ficar em branco."),
        exigido(tipo(TipoCampo::Cep, "CEP", "CEP"), "O campo CEP não pode ficar em branco."),
        lado(exigido(maiusculo(texto("BAIRRO", 30, "Bairro")), "O campo bairro não pode ficar em branco.")),
        exigido(maiusculo(texto("CODESTADO", 2, "Estado")), "O campo estado não pode ficar em branco."),
        lado(exigido(pesquisa("CODCIDADE", 5, "Cidade", pesquisaCidades()),
                     "O campo cidade não pode ficar em branco.")),
    };
}

} // namespace

QString FProximoCodigoMedico(db::Conexao &conexao, const QString &codEmpresa)
{
    const bool porFilial = textoParametro(conexao, "CODMEDICOEMP") == QLatin1String("1");
    if (porFilial) {
        const auto r = conexao.consultar(
            QStringLiteral(
                "SELECT MAX(CODIGO) AS MAIOR FROM MEDICO WHERE SUBSTRING(CODIGO FROM 1 FOR 2) = :PEMP"),
            {{QStringLiteral("PEMP"), codEmpresa}});
        const auto maior = r.vazio() ? QString() : r.primeira().texto(u"MAIOR").trimmed();
        const qint64 seq = maior.isEmpty() ? 1 : maior.mid(2, 6).toLongLong() + 1;
        return codEmpresa + QStringLiteral("%1").arg(seq, 6, 10, QLatin1Char('0'));
    }
    const auto r = conexao.consultar(QStringLiteral("SELECT MAX(CODIGO) AS MAIOR FROM MEDICO"));
    const auto maior = r.vazio() ? QString() : r.primeira().texto(u"MAIOR").trimmed();
    return QStringLiteral("%1").arg(maior.isEmpty() ? 1 : maior.toLongLong() + 1, 8, 10, QLatin1Char('0'));
}

shell::Recusa FValidaMedico(db::Conexao &conexao, RegistroCadastro &r)
{
    const auto codigo = valor(r, "CODIGO");
    const auto crm = valor(r, "CRM").toUpper();
    if (crm.isEmpty())
        return recusa("O campo CRM não pode ficar em branco.", "CRM");
    // One's own CRM is kept on alteration; an inclusion's code is new, so the same test serves both.
    if (!conexao
             .consultar(QStringLiteral("SELECT CRM FROM MEDICO WHERE CRM = :PCRM AND CODIGO <> :PCOD"),
                        {{QStringLiteral("PCRM"), crm}, {QStringLiteral("PCOD"), codigo}})
             .vazio())
        return recusa("CRM já cadastrado no sistema.", "CRM");
    define(r, "CRM", crm);
    if (valor(r, "NOME").isEmpty())
        return recusa("O campo nome não pode ficar em branco.", "NOME");
    if (valor(r, "ENDERECO").isEmpty())
        return recusa("O campo endereço não pode ficar em branco.", "ENDERECO");

    // Every character typed that is not a digit stands where the mask has that same character.
    const auto telefone = valor(r, "TELEFONE");
    const auto mascara = textoParametro(conexao, "MASCARATELEFONE").section(QLatin1Char(';'), 0, 0);
    if (!mascara.isEmpty() && !digitosDe(telefone).isEmpty())
        for (int i = 0; i < telefone.size(); ++i)
            if (!telefone[i].isDigit() && telefone[i] != QLatin1Char(' ') &&
                (i >= mascara.size() || mascara[i] != telefone[i]))
                return recusa("Telefone inválido.", "TELEFONE");
    define(r, "TELEFONE", digitosDe(telefone));

    const auto cep = digitosDe(valor(r, "CEP"));
    if (cep.isEmpty())
        return recusa("O campo CEP não pode ficar em branco.", "CEP");
    if (cep.size() <= 7)
        return recusa("CEP inválido.", "CEP");
    define(r, "CEP", cep);
    if (valor(r, "BAIRRO").isEmpty())
        return recusa("O campo bairro não pode ficar em branco.", "BAIRRO");

    // A state is two letters and a city code digits: anything else is refused before any lookup.
    static const QRegularExpression letras(QStringLiteral("^[A-Z]{2}$"));
    const auto estado = valor(r, "CODESTADO").toUpper();
    if (estado.isEmpty())
        return recusa("O campo estado não pode ficar em branco.", "CODESTADO");
    if (!letras.match(estado).hasMatch())
        return recusa("Estado inválido.", "CODESTADO");
    if (!cadastros::FEstadoCadastrado(conexao, estado))
        return recusa(shell::kMsgEstadoNaoCadastradoPonto, "CODESTADO");
    define(r, "CODESTADO", estado);

    auto cidade = valor(r, "CODCIDADE");
    if (cidade.isEmpty())
        return recusa("O campo cidade não pode ficar em branco.", "CODCIDADE");
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,5}$"));
    if (!digitos.match(cidade).hasMatch())
        return recusa("Cidade inválida.", "CODCIDADE");
    cidade = cidade.rightJustified(5, QLatin1Char('0'));
    if (!cadastros::FCidadeNoEstado(conexao, cidade, estado))
        return recusa(shell::kMsgCidadeNaoCadastrada, "CODCIDADE");
    define(r, "CODCIDADE", cidade);
    return {};
}

EnderecoMedico FBuscaCepMedico(db::Conexao &conexao, const QString &cep)
{
    EnderecoMedico r;
    const auto e = clientes::FBuscaCep(conexao, digitosDe(cep));
    if (!e) {
        static_cast<shell::Recusa &>(r) = recusa("Cep não encontrado.", "CEP");
        return r;
    }
    r.encontrado = true;
    r.endereco = e->Rua.trimmed().toUpper();
    r.bairro = e->Bairro.trimmed().toUpper();
    r.estado = e->UF.trimmed().toUpper();
    r.codCidade = e->CodCidade.trimmed();
    if (r.codCidade.isEmpty())
        static_cast<shell::Recusa &>(r) = recusa("O campo cidade não pode ficar em branco.", "CODCIDADE");
    return r;
}

const DescricaoCadastro &descricaoMedicos()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FormMedicos"),
        .titulo = QStringLiteral("Cadastro de Médicos"),
        .tabela = QStringLiteral("MEDICO"),
        .entidade = QStringLiteral("Médico;o"),
        .chave = codigo("CODIGO", 8, "Código"),
        .chaveDigitada = false,
        .campos = camposMedico(),
        .mensagens =
            {.chaveEmBranco = QStringLiteral("O campo do código não pode ficar em branco!"),
             .chaveJaCadastrada = shell::kMsgRegistroMesmoCodigo,
             .chaveNaoCadastrada = receitas::kMsgMedicoNaoCadastrado,
             .tabelaVazia = receitas::kMsgNenhumRegistroEncontrado,
             .confirmaExclusao = shell::kMsgConfirmaExclusaoRegistro,
             .tabelaVaziaPorModo = {{QStringLiteral("A"), QStringLiteral("Nenhum registro para alterar.")},
                                    {QStringLiteral("E"), QStringLiteral("Nenhum registro para excluir.")},
                                    {QStringLiteral("C"), QStringLiteral("Nenhum registro para consultar.")},
                                    {QStringLiteral("L"), QStringLiteral("Nenhum registro para listar.")},
                                    {QStringLiteral("P"), QStringLiteral("Nenhum registro para pesquisar.")}},
             .erroBanco = {{QStringLiteral("I"), QStringLiteral("Ocorreu um erro durante a inclusão:\r")},
                           {QStringLiteral("A"), QStringLiteral("Ocorreu um erro durante a alteração:\r")},
                           {QStringLiteral("E"), QStringLiteral("Ocorreu um erro durante a exclusão:\r")}}},
        .lista = &listaMedicos(),
        .ordemPesquisa = QStringLiteral("NOME"),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::ComecaCom,
        .navegacaoCircular = false,
        .vizinhoAposExclusao = true,
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c,
                            const shell::Sessao &s) { return FProximoCodigoMedico(c, s.CodEmpresaAtual); },
        .validaRegistro = [](db::Conexao &c, const DescricaoCadastro &,
                             RegistroCadastro &r) { return FValidaMedico(c, r); },
        .botoes = {{.nome = QStringLiteral("btCep"),
                    .legenda = QStringLiteral("C&ep"),
                    .dica =
                        QStringLiteral("Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."),
                    .aoLadoDe = QStringLiteral("CEP")},
                   {.nome = QStringLiteral("BtIncluiCidade"),
                    .legenda = QStringLiteral("Inclui cidade"),
                    .aoLadoDe = QStringLiteral("CODCIDADE")}},
    };
    return d;
}

std::vector<const shell::DescricaoCadastro *> cadastrosReceitas()
{
    return {&descricaoMedicos()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosReceitas());
}

} // namespace receitas
