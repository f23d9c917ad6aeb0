#include "ClientesConveniados.h"

#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace fornecedores {

namespace {

bool emBranco(const QString &data)
{
    return data.trimmed().isEmpty() || data == shell::DataEmBranco;
}

QDate converte(const QString &data)
{
    return QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString completa(const QString &data, int anoBase, std::vector<shell::Aviso> &avisos)
{
    if (emBranco(data))
        return data;
    try {
        return shell::FCompletaData(data, QDate::currentDate(), anoBase, avisos);
    } catch (const std::exception &) {
        return data;
    }
}

} // namespace

QString FValidaEmpresaConveniados(db::Conexao &conexao, FiltroConveniados &f, bool segundo)
{
    QString &codigo = segundo ? f.empresaFim : f.empresaIni;
    if (codigo.trimmed().isEmpty())
        return {};
    codigo = shell::FZeroEsquerda(codigo, 2);
    if (conexao
            .consultar(QStringLiteral("SELECT 1 AS X FROM FILIAIS WHERE CODEMPRESA = :E"),
                       {{QStringLiteral("E"), codigo}})
            .vazio()) {
        codigo.clear();
        return segundo ? shell::kMsgEmpresaNaoCadastrada : QStringLiteral("Empresa não Cadastrada!");
    }
    if (segundo && !f.empresaIni.trimmed().isEmpty() && codigo < shell::FZeroEsquerda(f.empresaIni, 2)) {
        codigo.clear();
        return shell::kMsgSegundaFilialInferior;
    }
    return {};
}

QString FValidaConvenio(db::Conexao &conexao, QString &codigo, QString &nome)
{
    nome.clear();
    if (codigo.trimmed().isEmpty())
        return {};
    codigo = shell::FZeroEsquerda(codigo, 4);
    const auto r = conexao.consultar(QStringLiteral("SELECT NOME FROM CARTCON WHERE CODIGO = :C"),
                                     {{QStringLiteral("C"), codigo}});
    if (r.vazio()) {
        codigo.clear();
        return QStringLiteral("Empresa não Cadastrada!");
    }
    nome = r.primeira().texto(u"NOME").trimmed();
    return {};
}

QString FCompletaDatasConveniados(FiltroConveniados &f, bool saidaFinal, bool &campoFinal, int anoBase,
                                  std::vector<shell::Aviso> &avisos)
{
    campoFinal = false;
    f.dataIni = completa(f.dataIni, anoBase, avisos);
    if (!emBranco(f.dataIni) && !converte(f.dataIni).isValid()) {
        f.dataIni = shell::DataEmBranco.toString();
        campoFinal = true;
        return shell::kMsgDataInvalidaEspaco;
    }
    if (emBranco(f.dataIni))
        f.dataIni = QStringLiteral("01/01/1901");
    if (!emBranco(f.dataFim)) {
        f.dataFim = completa(f.dataFim, anoBase, avisos);
        if (!converte(f.dataFim).isValid()) {
            f.dataFim.clear();
            campoFinal = true;
            return shell::kMsgDataInvalidaEspaco;
        }
        if (converte(f.dataFim) < converte(f.dataIni)) {
            if (!saidaFinal) {
                f.dataIni = shell::DataEmBranco.toString();
                return QStringLiteral("A Data  Inicial não pode ser maior que a final !");
            }
            campoFinal = true;
            return QStringLiteral("Data Final deverá ser maior que a Data Inicial !");
        }
    } else {
        f.dataFim = QStringLiteral("01/01/2999");
    }
    return {};
}

QString FSqlRelatorioConveniados(bool empresas, bool convenio)
{
    QString sql = QStringLiteral(
        "SELECT E.CODEMPRESA, C.NOME AS CLIENTE, E.VLRCONVENIO, E.CONVENIO, E.TIPOPEDIDO, E.CODPEDIDO, "
        "E.CONVENIADO, E.MATRICULA, E.DT_MOVIMENTO FROM ENCEFAT E JOIN CLIENTE C ON C.CODCLIENTE = "
        "E.CODCLIENTE "
        "WHERE E.VLRCONVENIO > 0 AND E.DT_MOVIMENTO BETWEEN :PDATINI AND :PDATAFIM");
    if (empresas)
        sql += QStringLiteral(" AND E.CODEMPRESA BETWEEN :PEMPRESA1 AND :PEMPRESA2");
    if (convenio)
        sql += QStringLiteral(" AND E.CONVENIO = :PCONVENIO");
    return sql + QStringLiteral(" ORDER BY E.DT_MOVIMENTO, C.NOME, E.CONVENIADO");
}

shell::PedidoLista FRelatorioConveniados(db::Conexao &conexao, const shell::Sessao &sessao,
                                         FiltroConveniados f, const QString &nomeConvenio,
                                         std::vector<shell::Aviso> &avisos)
{
    bool final = false;
    FCompletaDatasConveniados(f, true, final, sessao.AnoBase, avisos);
    shell::PedidoLista p;
    p.titulo1 = QStringLiteral("Relatorio de Clientes conveniados");
    p.esquerda2 = sessao.NomeFilialAtual;
    p.esquerda3 = sessao.TituloSistema;
    p.direita3 = QStringLiteral("CONVENIO: ") + (f.convenio.trimmed().isEmpty() ? QString() : nomeConvenio);
    p.largura = 145;
    p.colunas1 = QStringLiteral("EMPRESA,000;CLIENTE,008;VLR DO CONVÊNIO,050;CONVENIADO,070;DATA MOV.,100; "
                                "MATRÍCULA,115; TP.,130; PEDIDO,135");
    p.opcaoMenu = QStringLiteral("FCLICONVENIADO");
    const bool empresas = !f.empresaIni.trimmed().isEmpty() && !f.empresaFim.trimmed().isEmpty();
    auto cmd = conexao.preparar(FSqlRelatorioConveniados(empresas, !f.convenio.trimmed().isEmpty()));
    cmd.bind(u"PDATINI", converte(f.dataIni)).bind(u"PDATAFIM", converte(f.dataFim));
    if (empresas)
        cmd.bind(u"PEMPRESA1", shell::FZeroEsquerda(f.empresaIni, 2))
            .bind(u"PEMPRESA2", shell::FZeroEsquerda(f.empresaFim, 2));
    if (!f.convenio.trimmed().isEmpty())
        cmd.bind(u"PCONVENIO", shell::FZeroEsquerda(f.convenio, 4));
    const db::Resultado r = cmd.executar();
    Decimal total;
    if (r.vazio())
        p.linhas.push_back({{{1, QStringLiteral("Nenhum dado encontrado!")}}});
    for (const db::Linha &l : r) {
        total += l.decimal(u"VLRCONVENIO");
        p.linhas.push_back(
            {{{0, l.texto(u"CODEMPRESA").trimmed()},
              {8, l.texto(u"CLIENTE").trimmed().left(40)},
              {52, shell::FFormataNumero(QStringLiteral("###,##0.00"), l.decimal(u"VLRCONVENIO"))},
              {68, l.texto(u"CONVENIADO").trimmed().left(25)},
              {100, l.data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"))},
              {115, l.texto(u"MATRICULA").trimmed()},
              {130, l.texto(u"TIPOPEDIDO").trimmed()},
              {135, l.texto(u"CODPEDIDO").trimmed()}}});
    }
    p.linhas.push_back({{{0, shell::FReplica(QStringLiteral("="), p.largura)}}});
    p.linhas.push_back({{{40, QStringLiteral("TOTAL: ")},
                         {50, shell::FFormataNumero(QStringLiteral("###,##0.00"), total)}}});
    return p;
}

} // namespace fornecedores
