#include "billing/faturamento/TransporteNota.h"

#include "registers/AcessoCadastros.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

ResultadoTransportadora FValidaTransportadora(db::Conexao &conexao, const QString &codTranspt)
{
    ResultadoTransportadora r;
    const QString codigo = codTranspt.trimmed();
    if (codigo.isEmpty())
        return r;
    r.codigo = shell::FZeroEsquerda(codigo, 4);
    if (!cadastros::FTransportadoraCadastrada(conexao, r.codigo)) {
        static_cast<shell::Recusa &>(r) =
            shell::Recusa::de(kMsgTransportadoraNaoEncontrada, QStringLiteral("CodTranspt")).limpando();
        r.codigo.clear();
    }
    return r;
}

shell::Recusa FValidaPlaca(db::Conexao &conexao, const QString &placa, const QString &codTranspt)
{
    if (!placa.trimmed().isEmpty()) {
        if (placa.trimmed().size() != 7)
            return shell::Recusa::de(kMsgPlacaInvalida, QStringLiteral("Placa"));
        return {};
    }
    const QString codigo = codTranspt.trimmed();
    if (codigo.isEmpty())
        return {};
    if (cadastros::FTransporteProprio(conexao, codigo).value_or(false))
        return shell::Recusa::de(kMsgPlacaTransporteProprio, QStringLiteral("Placa"));
    return {};
}

shell::Recusa FValidaEstadoVeiculo(db::Conexao &conexao, const QString &placa, const QString &ufVeiculo,
                                   bool ufHabilitado)
{
    if (!ufHabilitado || placa.trimmed().isEmpty())
        return {};
    const QString uf = ufVeiculo.trimmed();
    if (uf.isEmpty())
        return shell::Recusa::de(kMsgEstadoVeiculoObrigatorio, QStringLiteral("UFVeiculo"));
    if (!cadastros::FEstadoCadastrado(conexao, uf))
        return shell::Recusa::de(kMsgEstadoVeiculoNaoCadastrado, QStringLiteral("UFVeiculo"));
    return {};
}

QString FEstadoVeiculo(db::Conexao &conexao, const QString &placa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODCIDADE FROM VEICULOS WHERE PLACA = :PPLACA"),
                          {{QStringLiteral("PPLACA"), placa}});
    if (r.vazio())
        return {};
    return cadastros::FEstadoDaCidade(conexao, r.primeira().texto(u"CODCIDADE"));
}

void PGravaTranspNF(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                    const QString &serie, const TransporteNota &d)
{
    if (d.codTransp.trimmed().isEmpty())
        return;
    conexao.executar(
        QStringLiteral(
            "INSERT INTO TRANSPNF (CODEMPRESA, NUMNF, SERIE, CODTRANSP, QTDVOLUMES, PESOBRUTO, PESOLIQ, "
            "ESPECIE, MARCAVOLUME, NUMERACAOVOLUME, NUMEROLACRE, PLACA, UFPLACA) VALUES (:CODEMPRESA, "
            ":NUMNF, :SERIE, :CODTRANSP, :QTDVOLUMES, :PESOBRUTO, :PESOLIQ, :ESPECIE, :MARCAVOLUME, "
            ":NUMERACAOVOLUME, :NUMEROLACRE, :PLACA, :UFPLACA)"),
        {{QStringLiteral("CODEMPRESA"), codEmpresa},
         {QStringLiteral("NUMNF"), numNf},
         {QStringLiteral("SERIE"), serie},
         {QStringLiteral("CODTRANSP"), d.codTransp},
         {QStringLiteral("QTDVOLUMES"), d.qtdVolumes},
         {QStringLiteral("PESOBRUTO"), d.pesoBruto},
         {QStringLiteral("PESOLIQ"), d.pesoLiq},
         {QStringLiteral("ESPECIE"), d.especie},
         {QStringLiteral("MARCAVOLUME"), d.marcaVolume},
         {QStringLiteral("NUMERACAOVOLUME"), d.numeracaoVolume},
         {QStringLiteral("NUMEROLACRE"), d.numeroLacre},
         {QStringLiteral("PLACA"), d.placa},
         {QStringLiteral("UFPLACA"), d.ufPlaca}});
}

} // namespace faturamento
