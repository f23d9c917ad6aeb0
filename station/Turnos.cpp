#include "Turnos.h"

#include "Mudancas.h"

#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"

#include <set>

namespace posto {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const QString kTurnoDaMedicao = QStringLiteral("00");

const shell::ListaCadastro &listaTurnos()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio de Turnos"),
        .largura = 77,
        .colunas = {{.campo = QStringLiteral("CODTURNO"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 28,
                     .titulo = QStringLiteral("Descricao")}},
    };
    return l;
}

shell::Recusa validaTurno(db::Conexao &, const DescricaoCadastro &, RegistroCadastro &r)
{
    if (FNormalizaCodigoTurno(textoDe(r, "CODTURNO")) == kTurnoDaMedicao)
        return shell::recusaDoRegistro(posto::kMsgTurno00Reservado, QStringLiteral("CODTURNO"));
    return {};
}

void registraTurno(db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                   const RegistroCadastro &r, const QString &acao)
{
    const QString codigo = textoDe(r, "CODTURNO");
    registraMudancaPosto(
        c, sessao, {QStringLiteral("Turnos"), codigo, QStringLiteral("Turnos"), codigo + QLatin1Char(';')},
        acao, camposIntegracao(d, r, acao), d.titulo);
}

} // namespace

QString FNormalizaCodigoTurno(const QString &codigo)
{
    return shell::FZeroEsquerda(codigo.trimmed().toUpper(), 2);
}

QString FProximoTurno(db::Conexao &conexao)
{
    std::set<int> usados;
    QString ultimo;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODTURNO FROM TURNOS ORDER BY CODTURNO"))) {
        ultimo = l.texto(u"CODTURNO").trimmed();
        bool numero = false;
        const int n = ultimo.toInt(&numero);
        if (numero)
            usados.insert(n);
    }
    if (usados.empty())
        return QStringLiteral("01");
    // A letter code sorts after the digits: the largest number is the last shift then.
    int seguinte = *usados.rbegin() + 1;
    if (seguinte > 99)
        for (seguinte = 1; seguinte <= 99 && usados.count(seguinte); ++seguinte) {
        }
    return seguinte > 99 ? QString() : shell::FZeroEsquerda(QString::number(seguinte), 2);
}

QString FMotivoTurnoNaoExclui(db::Conexao &conexao, const QString &codTurno)
{
    if (!conexao
             .consultar(
                 QStringLiteral("SELECT FIRST 1 CUPOM FROM ENCERRA WHERE ENCERRA.CODTURNO = :PCODTURNO"),
                 {{QStringLiteral("PCODTURNO"), codTurno}})
             .vazio())
        return QStringLiteral(
            "O Turno não poder ser excluído porque já existem movimentos referentes a ele!");
    if (!conexao
             .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM MVTURNO WHERE CODTURNO = :PCODTURNO "
                                       "AND (STATUS IS NULL OR STATUS <> 'S')"),
                        {{QStringLiteral("PCODTURNO"), codTurno}})
             .vazio())
        return QStringLiteral(
            "O Turno não pode ser excluído porque há uma abertura deste turno ainda não fechada!");
    return {};
}

const DescricaoCadastro &descricaoTurnos()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadTurnos"),
        .titulo = QStringLiteral("Cadastro de Tunos"),
        .tabela = QStringLiteral("TURNOS"),
        .entidade = QStringLiteral("Turno;o"),
        .chave = maiusculo(texto("CODTURNO", 2, "Código:")),
        .normalizaChave = FNormalizaCodigoTurno,
        .campos = {exigido(maiusculo(texto("DESCRICAO", 20, "Descrição:", true)),
                           "O campo Descricao não pode ficar em branco !")},
        .mensagens = {.chaveEmBranco = QStringLiteral("O Código do turno não pode ficar em branco !"),
                      .chaveJaCadastrada = QStringLiteral("Código do Turno já Cadastrado !"),
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
                      .tabelaVazia = QStringLiteral("Não há nenhum turno cadastrado !"),
                      .confirmaExclusao = QStringLiteral("Confirma Exclusão deste Turno ?")},
        .lista = &listaTurnos(),
        .bloqueiosExclusao = {{QStringLiteral("ENCERRA"), QStringLiteral("CODTURNO"),
                               QStringLiteral("O Turno não poder ser excluído porque já existem movimentos "
                                              "referentes a ele!")}},
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::MaisProxima,
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c, const shell::Sessao &) { return FProximoTurno(c); },
        .validaRegistro = validaTurno,
        .registraMudanca = registraTurno,
    };
    return d;
}

} // namespace posto
